// Prints what the game costs beside what it may cost, and fails if a budget is missed.
#include "app/Game.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceManager.h"
#include "platform/desktop/GlSurface.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playtest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <chrono>
#include <fstream>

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

double frameMilliseconds(World& world) {
    constexpr int kFrames = 600;
    const auto frames = [&] {
        for (int i = 0; i < kFrames; ++i) world.runFrame(kFrameSeconds);
    };
    return milliseconds(frames) / kFrames;
}

double firstFrame(const PlatformSettings& settings) {
    World world;
    return milliseconds([&] {
        installGame(world, settings);
        world.scenes().load(0);
        do world.runFrame(kFrameSeconds);
        while (world.sceneIsFresh());
        drawOffscreen(world);
    });
}

double idleObjects(const PlatformSettings& settings) {
    struct Idle : Component {};
    World world;
    installPlatform(world, settings);
    const double empty = frameMilliseconds(world);
    for (int i = 0; i < 10'000; ++i) world.create("Idle").add<Idle>();
    return frameMilliseconds(world) - empty;
}

bool within(const char* what, double value, double budget, const char* unit = "") {
    const bool met = value <= budget;
    fmt::print("  {:<34}{:>10.6g} {:<3} budget {:>6g}{}\n", what, std::round(value * 1000) / 1000, unit, budget,
               met ? "" : "   MISSED");
    return met;
}

playtest::Json play(playtest::Playtest& game, const std::string& command) {
    playtest::Json answer = game.run(command);
    if (answer["ok"] != true) throw std::runtime_error(command + " gave " + answer.dump());
    return answer;
}

struct Level {
    const char* start;
    double simulationMs, drawCalls, triangles, megabytes, loadMs;
};
constexpr Level kHeaviestLevels[]{{"start city 50", 2, 150, 30'000, 250, 500},
                                  {"start runner 40", 2, 150, 30'000, 250, 500},
                                  {"start map 12 hard2", 2, 150, 30'000, 250, 500},
                                  {"start world", 3, 200, 35'000, 300, 1500}};

void becomeTheMostWantedMonster(playtest::Playtest& game) {
    play(game, "wait 41");
    MainControllerOpenWorld::instance->OnFootPlayer->setPosition(game.session.world().findByName("Portal")->position());
    play(game, "autoplay 8");
    PoliceManager& police = *PoliceManager::instance;
    while (police.wantedLevel < PoliceManager::kTopLevel) police.IncreaseWantedLevel();
}

constexpr const char* kAsMonster = ", as the monster with five stars";

bool measureLevel(const Level& level, bool asMonster = false) {
    fmt::print("{}{}\n", level.start, asMonster ? kAsMonster : "");
    playtest::Playtest game({});
    game.session.launch();
    game.session.passSplash();
    drawOffscreen(game.session.world());
    bool met = within("load", milliseconds([&] { play(game, level.start); }), level.loadMs, "ms");
    if (asMonster) becomeTheMostWantedMonster(game);
    const playtest::Json figures = play(game, "bench 60");
    met &= within("simulation, median", figures["simMs"]["median"], level.simulationMs, "ms");
    const double median = figures["frameMs"]["median"], slowest = figures["frameMs"]["p99"];
    met &= within("frame, median", median, 16.7, "ms");
    met &= within("frame, 99th percentile", slowest, 33, "ms");
    met &= within("frame, 99th percentile / median", slowest / median, kMostUnevenFrames);
    met &= within("draw calls", figures["drawCalls"], level.drawCalls);
    met &= within("triangles", figures["triangles"], level.triangles);
    return within("peak memory", figures["peakMb"], level.megabytes, "MB") && met;
}

bool measurePlatform() {
    const Journal quiet;
    const TemporaryFolder data;
    const PlatformSettings settings{.folders = {data.path(), shippedAssetsFolder()}};
    fmt::print("platform\n");
    const bool met = within("launch to first frame", firstFrame(settings), 500, "ms");
    return within("10,000 idle objects, a frame", idleObjects(settings), 0.2, "ms") && met;
}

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
        const std::size_t turn = std::size_t(change - 1) % (std::size(kHeaviestLevels) + 1);
        play(game, turn < std::size(kHeaviestLevels) ? kHeaviestLevels[turn].start : "load MainScene");
        play(game, "wait 1");
        play(game, "journal");
        drawOffscreen(game.session.world());
        if (change == 10) afterTen = residentPages();
    }
    return within("memory growth from 10 to 100", (residentPages() / afterTen - 1) * 100, 5, "%");
}

/// In a process of its own, so that nothing is cached for it and its peak memory is its own.
bool afresh(const std::function<bool()>& measure) {
    if (const pid_t child = fork()) {
        int status = 1;
        return child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }
    const bool met = measure();
    std::fflush(stdout);
    _exit(met ? 0 : 1);
}

} // namespace

/// With an argument, measures only the scenarios whose name holds it, e.g. `benchmarks "five stars"`.
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const auto chosen = [&](const std::string& name) { return name.find(only) != std::string::npos; };
    const auto levelName = [](const Level& level, bool asMonster) {
        return std::string(level.start) + (asMonster ? kAsMonster : "");
    };
    bool met = !chosen("platform") || afresh(measurePlatform);
    for (const Level& level : kHeaviestLevels)
        if (chosen(levelName(level, false))) met &= afresh([&] { return measureLevel(level); });
    if (chosen(levelName(*std::rbegin(kHeaviestLevels), true)))
        met &= afresh([] { return measureLevel(*std::rbegin(kHeaviestLevels), true); });
    return (!chosen("scene changes") || afresh(measureSceneChanges)) && met ? 0 : 1;
}
