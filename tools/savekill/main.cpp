// Kills a process that saves without a break, again and again, and checks after each kill that the save file and the
// preferences are whole: each holds the last save that was finished, or the one that was under way.
#include "content/scenes/map/Managers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "platform/Platform.h"
#include "platform/core/NumberText.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SafeFile.h"
#include "platform/storage/TemporaryFolder.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace {

using namespace brontar;
using namespace std::chrono_literals;
using Path = std::filesystem::path;

constexpr int kDefaultKills = 1000;
/// A few saves' time, so that kills land in every step of one.
constexpr float kLongestLifeSeconds = 0.01f;
/// Makes each file many pages long.
constexpr std::size_t kBallastBytes = 100'000;

/// The number of the last save that was finished, for each file. It lies in memory that both processes share.
struct Progress {
    std::atomic<int> state = 0, preferences = 0;
};

/// Its length and its letters both tell which save it belongs to.
std::string ballastOf(int save) { return std::string(kBallastBytes + std::size_t(save % 7), char('a' + save % 26)); }

[[noreturn]] void saveUntilKilled(const Path& folder, Progress& finished) {
    const Journal quiet;
    World world;
    installPlatform(world, {.folders = {folder, shippedAssetsFolder()}});
    world.construct([&] { maplevels::addManagers(world.scenes().current(), {{{.name = "Level"}}}); });
    auto& state = maplevels::saved();
    auto& preferences = world.use<Preferences>();
    for (;;) {
        state.coinCount = finished.state + 1;
        state.dailyReward.lastRewardClaimedTime = ballastOf(state.coinCount);
        state.Save();
        ++finished.state;

        preferences.setString("ballast", ballastOf(preferences.addInt("save", 1)));
        preferences.save();
        ++finished.preferences;
    }
}

void killWhileSaving(const Path& folder, Progress& finished, Random& random) {
    const int before = finished.preferences;
    const pid_t saver = fork();
    if (saver < 0) throw std::runtime_error("cannot start a process");
    if (saver == 0) saveUntilKilled(folder, finished);
    while (finished.preferences == before) {
        if (waitpid(saver, nullptr, WNOHANG) != 0) throw std::runtime_error("the process ended by itself");
        std::this_thread::sleep_for(200us);
    }
    std::this_thread::sleep_for(std::chrono::duration<float>(random.range(0.f, kLongestLifeSeconds)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
}

/// Throws unless the file is whole, old or new. The next process counts on from what the file holds.
void checkWhole(const std::string& file, int save, const std::string& ballast, std::atomic<int>& finished) {
    if (ballast != ballastOf(save)) throw std::runtime_error(file + " is torn");
    if (save != finished && save != finished + 1)
        throw std::runtime_error(fmt::format("{} holds save {} after {} was finished", file, save, int(finished)));
    finished = save;
}

void checkFiles(const Path& folder, Progress& finished) {
    maplevels::SaveState state;
    overwriteFromJson(state, readFile(folder / "state.json").value_or(""));
    checkWhole("the save file", state.coinCount, state.dailyReward.lastRewardClaimedTime, finished.state);
    const Preferences preferences(folder / "preferences.json");
    checkWhole("the preferences file", preferences.getInt("save"), preferences.getString("ballast"),
               finished.preferences);
}

bool wasWriting(const Path& folder) {
    return exists(folder / "state.json.tmp") || exists(folder / "preferences.json.tmp");
}

} // namespace

int main(int count, char** given) {
    const int kills = count == 1 ? kDefaultKills : parseInt(given[1]).value_or(0);
    if (count > 2 || kills <= 0) {
        fmt::print(stderr, "usage: savekill [KILLS]\n");
        return 2;
    }
    const TemporaryFolder folder;
    Random random(1);
    int done = 0, inMidWrite = 0;
    try {
        void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory");
        Progress& finished = *new (shared) Progress;
        for (; done < kills; ++done) {
            killWhileSaving(folder.path(), finished, random);
            inMidWrite += wasWriting(folder.path());
            checkFiles(folder.path(), finished);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "savekill: at kill {}, {}\n", done + 1, failure.what());
        return 1;
    }
    fmt::print("{} kills, {} of them in the middle of a write: both files were whole after each\n", kills, inMidWrite);
}
