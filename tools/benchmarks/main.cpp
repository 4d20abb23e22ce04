// Prints what the game costs beside what it may cost, and fails if a budget is missed.
#include "app/Game.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceManager.h"
#include "platform/desktop/GlSurface.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playtest.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

using namespace brontar;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// A slow frame beyond this many times the usual one is felt as a stutter.
constexpr double kMostUnevenFrames = 1.5;

template <class Work>
double milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The mean over 600 frames, which is ten seconds of game time, so that one slow frame weighs only
// a six-hundredth.
double frameMilliseconds(World& world) {
    constexpr int kFrames = 600;
    const auto frames = [&] {
        for (int i = 0; i < kFrames; ++i) world.runFrame(kFrameSeconds);
    };
    return milliseconds(frames) / kFrames;
}

// Measures the same world before and after the objects are added, so that the platform's own cost
// cancels out. Noise can make the difference slightly negative, which still meets a budget.
double idleObjects(const PlatformSettings& settings) {
    struct Idle : Component {};
    World world;
    installPlatform(world, settings);
    const double empty = frameMilliseconds(world);
    for (int i = 0; i < 10'000; ++i) world.create("Idle").add<Idle>();
    return frameMilliseconds(world) - empty;
}

// A value equal to the budget passes. The test uses the unrounded value and the print rounds to
// three decimals, so 0.2004 against 0.2 shows as 0.2 and MISSED. A NaN counts as missed, since it
// compares false.
bool within(const char* what, double value, double budget, const char* unit = "") {
    const bool met = value <= budget;
    fmt::print("  {:<34}{:>10.6g} {:<3} budget {:>6g}{}\n", what, std::round(value * 1000) / 1000, unit, budget,
               met ? "" : "   MISSED");
    return met;
}

// Stops the whole scenario by an exception when a command fails, so that no figures are taken from
// a game in the wrong state.
playtest::Json play(playtest::Playtest& game, const std::string& command) {
    playtest::Json answer = game.run(command);
    if (answer["ok"] != true) throw std::runtime_error(command + " gave " + answer.dump());
    return answer;
}

// One scenario's budgets. The start text is at once the playtest command, the printed heading and
// the name that the command line's filter searches.
struct Level {
    const char* start;
    double simulationMs, drawCalls, triangles, megabytes, loadMs;
};
// The open world must stay last: main measures the last entry a second time as the monster, and
// that run needs the open world's hub.
constexpr Level kHeaviestLevels[]{{"start city 50", 2, 150, 30'000, 250, 500},
                                  {"start runner 40", 2, 150, 30'000, 250, 500},
                                  {"start map 12 hard2", 2, 150, 30'000, 250, 500},
                                  {"start world", 3, 200, 35'000, 300, 1500}};

// Works only once the open world is loaded, because it reaches straight for the hub, the Portal
// object and the police. The hero is set down at the portal and played on from there before the
// wanted level is raised, one step at a time, to the top.
void becomeTheMostWantedMonster(playtest::Playtest& game) {
    play(game, "wait 41");
    MainControllerOpenWorld::instance->OnFootPlayer->setPosition(game.session.world().findByName("Portal")->position());
    play(game, "autoplay 8");
    PoliceManager& police = *PoliceManager::instance;
    while (police.wantedLevel < PoliceManager::kTopLevel) police.IncreaseWantedLevel();
}

// Joined to the start command for both the heading and the filter, so "five stars" picks this
// scenario alone, while "start world" picks the plain one too.
constexpr const char* kAsMonster = ", as the monster with five stars";

// Launch, splash and drawing surface come before the clock starts, so the load figure covers the
// start command alone.
bool measureLevel(const Level& level, bool asMonster = false) {
    fmt::print("{}{}\n", level.start, asMonster ? kAsMonster : "");
    playtest::Playtest game({});
    game.session.launch();
    game.session.passSplash();
    drawOffscreen(game.session.world());
    bool met = within("load", milliseconds([&] { play(game, level.start); }), level.loadMs, "ms");
    // Comes after the load is timed and before the bench, so that only the frame figures and the
    // peak memory feel it.
    if (asMonster) becomeTheMostWantedMonster(game);
    const playtest::Json figures = play(game, "bench 60");
    // Here and below, &= evaluates its right side even after a miss, so every figure is still
    // printed.
    met &= within("simulation, median", figures["simMs"]["median"], level.simulationMs, "ms");
    const double median = figures["frameMs"]["median"], slowest = figures["frameMs"]["p99"];
    met &= within("frame, median", median, 16.7, "ms");
    met &= within("frame, 99th percentile", slowest, 33, "ms");
    // Catches unevenness that the two budgets above let through: a median of 10 ms with a 99th
    // percentile of 16 ms meets both, but its ratio of 1.6 misses 1.5.
    met &= within("frame, 99th percentile / median", slowest / median, kMostUnevenFrames);
    met &= within("draw calls", figures["drawCalls"], level.drawCalls);
    met &= within("triangles", figures["triangles"], level.triangles);
    // The call stands left of && so that the memory line is printed even when an earlier budget
    // was missed.
    return within("peak memory", figures["peakMb"], level.megabytes, "MB") && met;
}

bool measurePlatform() {
    const Journal quiet;
    const TemporaryFolder data;
    const PlatformSettings settings{.folders = {data.path(), shippedAssetsFolder()}};
    fmt::print("platform\n");
    return within("10,000 idle objects, a frame", idleObjects(settings), 0.2, "ms");
}

// The first two fields of statm are the total and the resident size, both in pages. The total is
// read only to get past it, and pages will do because the caller uses nothing but a ratio.
double residentPages() {
    double all = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> all >> resident;
    return resident;
}

bool measureSceneChanges() {
    fmt::print("scene changes\n");
    playtest::Playtest game({});
    double afterTen = 0;
    for (int change = 1; change <= 100; ++change) {
        // Goes round the four levels and then MainScene. Changes 10 and 100 both give turn 4, so
        // the two memory readings are taken in the same scene; a changed number of levels can
        // upset that.
        const std::size_t turn = std::size_t(change - 1) % (std::size(kHeaviestLevels) + 1);
        play(game, turn < std::size(kHeaviestLevels) ? kHeaviestLevels[turn].start : "load MainScene");
        play(game, "wait 1");
        play(game, "journal");
        drawOffscreen(game.session.world());
        if (change == 10) afterTen = residentPages();
    }
    // Growth in percent: from 10,000 pages to 10,400 is 4. Shrinking gives a negative number,
    // which passes.
    return within("memory growth from 10 to 100", (residentPages() / afterTen - 1) * 100, 5, "%");
}

// Launching the game itself, in a window.

using Environment = std::map<std::string, std::string>;

/// Starts a program with these variables on top of this process's own. Throws when it cannot.
pid_t start(const std::vector<std::string>& command, const Environment& changes,
            const posix_spawn_file_actions_t* files = nullptr) {
    // Gathered in a map so that a change replaces the inherited variable instead of adding a
    // second entry of the same name.
    Environment all;
    for (char** each = environ; *each; ++each) {
        const std::string_view entry = *each;
        // Splits at the first equals sign, since a value may hold more of them.
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos) all[std::string(entry.substr(0, equals))] = entry.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) all[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : all) entries.push_back(name + "=" + value);
    // These point into the strings of command and entries, so entries must be complete before its
    // addresses are taken, and both must live until the spawn has returned. Each list has to end
    // in a null pointer.
    std::vector<char*> arguments, variables;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    for (const std::string& entry : entries) variables.push_back(const_cast<char*>(entry.c_str()));
    arguments.push_back(nullptr);
    variables.push_back(nullptr);
    pid_t child = 0;
    // A name without a slash, such as Xvfb, is looked up in PATH. Failure comes back as an error
    // number, not as -1.
    if (posix_spawnp(&child, arguments[0], files, nullptr, arguments.data(), variables.data()) != 0)
        throw std::runtime_error("cannot start " + command[0]);
    return child;
}

/// A display of its own, as large as the game's window, on which GL is drawn in software.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe for the display's number");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Gives the server the pipe's writing end as descriptor 3, the number that -displayfd
        // names below.
        posix_spawn_file_actions_adddup2(&files, ends[1], 3);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        server_ = start({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {}, &files);
        posix_spawn_file_actions_destroy(&files);
        // Without this the parent would itself hold the writing end open, and the read below would
        // wait for ever if the server died without a word.
        close(ends[1]);
        // The server writes its number once it takes connections.
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name_ += digit;
        close(ends[0]);
        if (name_.empty()) throw std::runtime_error("Xvfb did not start");
        // The server writes a bare number, such as 99, where DISPLAY needs ":99".
        name_ = ":" + name_;
    }
    // Waits after the signal so that the server is reaped and has gone before the scenario ends.
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    // A copy would stop the same process a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }

private:
    pid_t server_ = 0;
    std::string name_;
};

// Milliseconds from just before the game's process is started to each picture.
struct Launch {
    double firstMs = 0, secondMs = 0;
};

/// Launches the game as a new player would, and times its first two pictures in the window from the moment it starts.
Launch launch(const VirtualDisplay& display, const Environment& shaderCache) {
    constexpr auto kPatience = std::chrono::seconds(60);
    // The game and the preloaded library are looked for in the folder of this very program,
    // whatever the working directory.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const TemporaryFolder home;
    const auto times = home.path() / "pictures";
    // The preloaded library puts its own SDL_GL_SwapWindow before SDL's. It writes a time for each
    // picture and ends the game after the second, which is what lets the wait below finish.
    Environment variables{{"DISPLAY", display.name()},
                          {"SDL_VIDEODRIVER", "x11"},
                          {"ALSOFT_DRIVERS", "null"},
                          {"XDG_DATA_HOME", home.path()},
                          {"LD_PRELOAD", programs / "libfirstpicture.so"},
                          {"TIMED_PICTURES", "2"},
                          {"TIMED_PICTURES_FILE", times}};
    variables.insert(shaderCache.begin(), shaderCache.end());
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    // Taken after all the preparation, so that only the game's own start is timed.
    const auto launched = std::chrono::steady_clock::now();
    const pid_t game = start({programs / "brontar"}, variables, &files);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    // Polls so that a stuck game can be given up. The 5 ms sleep does not blur the figures, since
    // the times come from the file.
    while (waitpid(game, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - launched > kPatience) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            throw std::runtime_error("the game showed no two pictures within a minute");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream lines(times);
    std::int64_t first = 0, second = 0;
    // The exit status is not consulted: two times in the file are the proof that both pictures
    // were shown.
    if (!(lines >> first >> second)) throw std::runtime_error("the game ended before its second picture");
    // Both processes read the same system-wide steady clock, so their times can be subtracted:
    // 350,000,000 ns after the start gives 350 ms. The assertion below guards the unit of the
    // count.
    const auto since = [&](std::int64_t nanoseconds) {
        return double(nanoseconds - launched.time_since_epoch().count()) / 1e6;
    };
    static_assert(std::is_same_v<std::chrono::steady_clock::duration, std::chrono::nanoseconds>);
    return {since(first), since(second)};
}

// Takes a copy because it sorts. Needs at least one value; of five it gives the third, and of an
// even number the upper of the middle two.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The first picture is the splash's canvas over its sky, and the second adds the 3D view.
bool measureLaunch() {
    constexpr int kLaunches = 5;
    fmt::print("launch, the median of {}\n", kLaunches);
    const VirtualDisplay display;
    const TemporaryFolder cache;
    // The empty case turns the cache off instead of clearing it, so those launches leave the
    // filled folder alone.
    const Environment empty{{"MESA_SHADER_CACHE_DISABLE", "true"}},
        filled{{"MESA_SHADER_CACHE_DISABLE", "false"}, {"MESA_SHADER_CACHE_DIR", cache.path()}};
    // A launch whose figures are dropped: it fills the cache folder for the filled runs.
    launch(display, filled);
    bool met = true;
    for (const auto& [shaderCache, which] : {std::pair(&empty, "empty"), {&filled, "filled"}}) {
        std::vector<double> first, second;
        for (int time = 0; time < kLaunches; ++time) {
            const Launch figures = launch(display, *shaderCache);
            first.push_back(figures.firstMs);
            second.push_back(figures.secondMs);
        }
        met &= within(fmt::format("first frame, {} shader cache", which).c_str(), median(first), 500, "ms");
        met &= within(fmt::format("3D view, {} shader cache", which).c_str(), median(second), 1000, "ms");
        fmt::print("    from {:.0f} to {:.0f} ms, and {:.0f} to {:.0f} ms\n", std::ranges::min(first),
                   std::ranges::max(first), std::ranges::min(second), std::ranges::max(second));
    }
    return met;
}

/// In a process of its own, so that nothing is cached for it and its peak memory is its own.
bool afresh(const std::function<bool()>& measure) {
    // The parent gets the child's number, or -1 if the fork failed, which counts as a miss. A
    // child that dies by a signal or an uncaught exception leaves a status other than 0, so it too
    // is a miss and the other scenarios still run.
    if (const pid_t child = fork()) {
        int status = 1;
        return child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }
    const bool met = measure();
    // _exit does not flush the output buffers, so the figures would be lost without this. Leaving
    // that way also keeps the child from going on with main's remaining scenarios.
    std::fflush(stdout);
    _exit(met ? 0 : 1);
}

} // namespace

/// With an argument, measures only the scenarios whose name holds it, e.g. `benchmarks "five stars"`.
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    // An empty text is found in every name, so no argument means all scenarios.
    const auto chosen = [&](const std::string& name) { return name.find(only) != std::string::npos; };
    const auto levelName = [](const Level& level, bool asMonster) {
        return std::string(level.start) + (asMonster ? kAsMonster : "");
    };
    // A scenario that was not chosen counts as met.
    bool met = !chosen("platform") || afresh(measurePlatform);
    met &= !chosen("launch") || afresh(measureLaunch);
    for (const Level& level : kHeaviestLevels)
        if (chosen(levelName(level, false))) met &= afresh([&] { return measureLevel(level); });
    if (chosen(levelName(*std::rbegin(kHeaviestLevels), true)))
        met &= afresh([] { return measureLevel(*std::rbegin(kHeaviestLevels), true); });
    // The measurement stands before met so that it runs even after an earlier miss.
    return (!chosen("scene changes") || afresh(measureSceneChanges)) && met ? 0 : 1;
}
