// One run of the game with no window, on a virtual clock.
#pragma once

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/storage/TemporaryFolder.h"

#include <optional>

namespace brontar::playtest {

struct Options {
    /// Empty for a fresh temporary folder.
    std::filesystem::path data;
    /// Empty for the shipped assets.
    std::filesystem::path assets;
    std::uint64_t seed = 1;
    /// In landscape; portrait swaps the two.
    int width = 1280, height = 720;
};

class Session {
public:
    explicit Session(const Options& options);
    /// Quits the app as a player would.
    ~Session();

    World& world() { return world_; }
    Journal& journal() { return journal_; }
    std::uint64_t seed() const { return seed_; }

    /// Opens the splash, unless the app has been launched already.
    void launch();
    /// Lasts 1 / the target frame rate.
    void runFrame();
    /// Of real time. Ends early if the app quits.
    void runSeconds(double seconds);
    /// False if `done` has not come true within that much real time.
    bool runUntil(const std::function<bool()>& done, double limitSeconds);
    /// Loads a scene and runs its first frame. Throws for an unknown one.
    void load(const std::string& scene);
    /// Lets the splash play to its end if it is showing, and waits for the menu. Throws if it does not come.
    void passSplash();

    /// When set, every frame goes through it, so that it can be timed.
    std::function<void(const std::function<void()>& frame)> aroundFrame;

private:
    Journal journal_;
    std::optional<TemporaryFolder> temporaryData_;
    std::uint64_t seed_;
    World world_;
    bool launched_ = false;
};

} // namespace brontar::playtest
