/*
 * Runs the game frame by frame on the world's own clock. Timed runs come down to runUntil, which
 * calls runFrame until its condition holds, the time is up or the app has quit. The first launch
 * loads scene 0, the splash, and later scenes are loaded by name.
 */
#include "playtest/Session.h"

#include "app/Game.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Web.h"

namespace brontar::playtest {
namespace {
constexpr double kLongestSplashSeconds = 60;
}

// The world is declared after the journal and the temporary folder, so it is destroyed before
// them.
Session::Session(const Options& options) : seed_(options.seed), world_(options.seed) {
    const Folders folders{options.data.empty() ? temporaryData_.emplace().path() : options.data,
                          options.assets.empty() ? shippedAssetsFolder() : options.assets};
    world_.screen().resize(options.width, options.height);
    installGame(world_, {.folders = folders});
}

Session::~Session() { world_.quit(); }

void Session::launch() {
    if (std::exchange(launched_, true)) return;
    world_.scenes().load(0);
    world_.runFrame(0);
}

void Session::runFrame() {
    world_.use<Web>().waitUntilIdle();
    const auto frame = [this] { world_.runFrame(1.0 / std::max(world_.screen().targetFrameRate, 1)); };
    // The wrapper must call the frame it is given, or the clock stands still and runUntil may not
    // end.
    if (aroundFrame) aroundFrame(frame);
    else frame();
}

void Session::runSeconds(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool Session::runUntil(const std::function<bool()>& done, double limitSeconds) {
    // Many frame times can add up to just short of the limit: without the slack, 60 frames of 1/60
    // could be followed by a 61st.
    const double end = world_.clock().exactRealTime() + limitSeconds - 1e-6;
    while (!done()) {
        if (world_.hasQuit() || world_.clock().exactRealTime() >= end) return false;
        runFrame();
    }
    return true;
}

void Session::load(const std::string& scene) {
    if (world_.hasQuit()) throw std::runtime_error("the app has quit");
    if (!world_.scenes().load(scene)) throw std::runtime_error("there is no scene named " + scene);
    runFrame(); // The load takes effect at the end of this one.
    runFrame();
}

void Session::passSplash() {
    if (!runUntil([this] { return world_.scenes().current().index() > 0; }, kLongestSplashSeconds))
        throw std::runtime_error("the splash did not end: it may be waiting for consent or a connection");
}

} // namespace brontar::playtest
