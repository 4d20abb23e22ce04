#include "playtest/modes/Runner.h"

#include "content/scenes/runner/RunnerScene.h"
#include "frame/Globalscript.h"
#include "frame/SharedKeys.h"
#include "platform/kit/SplineFollower.h"
#include "platform/storage/Preferences.h"
#include "smash/growing/Course.h"
#include "smash/growing/PlayerScale.h"

namespace brontar::playtest {
namespace {

/// It moves the slider only for an obstacle this near, about when a player would see what is coming.
constexpr float kNoticeDistance = 70;
constexpr float kMargin = 0.05f;

class RunnerBot : public Bot {
public:
    Outcome think(World& world, Fingers& fingers) override {
        const PlayerScale& level = *PlayerScale::instance;
        if (level.TryAgain->active()) return Outcome::Lost;
        if (level.finished) {
            fingers.releaseAll();
            return fingers.onScreen("CompleteLevel.onclickclaim") ? Outcome::Won : Outcome::Playing;
        }
        if (world.clock().timeScale() == 0) fingers.tryTap("PlayerScale.ResetTime");

        const Course& course = *level.object().get<Course>();
        if (const SizeObstacle* next = course.next(); next && next->from - course.travelled() < kNoticeDistance) {
            const float setting =
                std::clamp(level.setting(), next->leastSetting + kMargin, next->mostSetting - kMargin);
            fingers.tryDrag("ScaleSlider", {setting, 0});
        }
        const float offset = level.object().get<kit::SplineFollower>()->offset();
        fingers.tryDrag("Stick", {std::clamp(-offset / 20, -1.0f, 1.0f), 0});
        return Outcome::Playing;
    }
};

} // namespace

Mode runnerMode() {
    const auto choose = [](Session& session, Words& words) {
        Globalscript::currentlevelScale = words.whole("the level", 1, kRunnerLevelCount);
        session.world().use<Preferences>().setInt(keys::kScaleMode, kRunnerMode);
        return runner::kSceneName;
    };
    const auto makeBot = [](World&) { return PlayerScale::instance ? std::make_unique<RunnerBot>() : nullptr; };
    return {"runner", choose, makeBot};
}

} // namespace brontar::playtest
