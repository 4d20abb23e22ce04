/*
 * Plays a level from start to end. autoplay() picks the first mode that has a bot for the current
 * scene, then before each frame either clears an ad or lets the bot think, until there is an
 * outcome or the time is up.
 */
#include "playtest/Bot.h"

#include "platform/scene/Scenes.h"

namespace brontar::playtest {
namespace {

/// How often the bot looks for an ad to close.
constexpr int kAdCheckFrames = 10;

std::unique_ptr<Bot> botFor(World& world) {
    for (const Mode& mode : modes())
        if (auto bot = mode.makeBot(world)) return bot;
    throw std::runtime_error("there is no level to play in the scene " + world.scenes().current().name());
}

/// True while an ad is in the way.
bool closeAd(Fingers& fingers) {
    if (!fingers.canTouch("AdClose")) return false;
    fingers.releaseAll();
    fingers.tryTap("AdClose");
    return true;
}

} // namespace

Outcome autoplay(Session& session, Fingers& fingers, double limitSeconds) {
    World& world = session.world();
    const auto bot = botFor(world);
    const std::uint64_t firstFrame = world.clock().frame();
    Outcome outcome = Outcome::Playing;
    bool adShowing = false;
    session.runUntil(
        [&] {
            const std::uint64_t frames = world.clock().frame() - firstFrame;
            // Between checks the last answer stands, so after closing an ad the bot waits until
            // the next check, 10 frames on.
            if (frames % kAdCheckFrames == 0) adShowing = closeAd(fingers);
            // The scene is naturally fresh at frame 0; later it means that the level was replaced,
            // and the bot with it.
            if (frames > 0 && world.sceneIsFresh()) outcome = Outcome::Lost;
            else if (!adShowing) outcome = bot->think(world, fingers);
            return outcome != Outcome::Playing;
        },
        limitSeconds);
    fingers.releaseAll();
    return outcome;
}

} // namespace brontar::playtest
