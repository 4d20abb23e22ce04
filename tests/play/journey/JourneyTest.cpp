// The whole game by touch, from a first run, with no shortcut.
#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/render/Camera.h"
#include "support/PlayTest.h"

namespace brontar {
namespace {

// The helpers share one running game, so their order matters: each begins on the screen where the
// one before it stopped. Three of them finish through toModes, which puts PlayRunner back on
// screen for the next tap.
class Journey : public PlayTest {
protected:
    using Hub = MainControllerOpenWorld;

    /// With a player's pause after each.
    void tapEach(std::initializer_list<const char*> widgets) {
        for (const char* widget : widgets) {
            tap(widget);
            play("wait 1");
        }
    }
    // Throws where an EXPECT would carry on, because the steps after a win tap buttons that a lost
    // level would not offer.
    void win() {
        if (play("autoplay 180")["result"] != "won") throw std::runtime_error("not won in " + scene());
    }

    void runThreeLevels() {
        tapEach({"Play", "PlayRunner"});
        for (int level = 1; level <= 3; ++level) {
            tap("PlayerScale.ResetTime");
            win();
            // The rating window comes up after the third win and has to be closed before the claim
            // can be tapped.
            if (level == 3) tapEach({"RateClose"});
            tap("CompleteLevel.onclickclaim");
        }
        tapEach({"PlayerScale.homebtnclick"});
    }

    void smashTheCityAndBuySpeed() {
        tapEach({"CityVideo", "AdClose", "CityVideo", "AdClose", "Mode_Starbtn", "Level1"});
        waitForScene("GamePlay2");
        win();
        tapEach({"GamePlay_Handler.Btn_Next", "Levels_Statement.LevelPlay", "GamePlay_Handler.DailoguePause",
                 "GamePlay_Handler.Btn_Main"});
        waitForScene("MainScene");
        tapEach({"Back", "Monsters"});
        waitForScene("Brontar_GamePlay");
        tapEach({"PlayerSelection.Upgradeseed", "Back"});
        toModes();
    }

    void winAMapLevel() {
        for (int video = 0; video < 3; ++video) tapEach({"MapVideo", "AdClose"});
        tapEach({"PlayMap"});
        waitForScene("MenuMap");
        tapEach({"Level1", "UIWindowPlays.LevelStart"});
        waitForScene("MapLevel1");
        win();
        tapEach({"UIIngameEnding.LevelEnd"});
        waitForScene("MenuMap");
        tapEach({"Back"});
        toModes();
    }

    void beTheMonsterInTheOpenWorld() {
        tapEach({"PlayWorld", "EnterWorld", "MainControllerOpenWorld.JumpFromPlane"});
        waitUntil(
            "the portal", [&] { return canTouch("PhonePick") && world().findByName("Portal"); }, 90);
        const Vec3 portal = world().findByName("Portal")->position();
        // The comma expression steers on every poll and still yields false, so the wait goes on
        // until BrontarMode turns true.
        waitUntil(
            "the monster", [&] { return Hub::BrontarMode || (walkTowards(portal), false); }, 60);
        // walkTowards leaves its finger on the stick, so it is lifted here or the drag would carry
        // on after the change.
        game().fingers.releaseAll();
        waitUntil(
            "the return", [&] { return !Hub::BrontarMode && canTouch("PhonePick"); }, 240);
        tapEach({"MainControllerOpenWorld.DailoguePause", "MainControllerOpenWorld.Btn_Main"});
        toModes();
    }

    void toModes() {
        waitForScene("MainScene");
        play("wait 1");
        if (!onScreen("PlayRunner")) tapEach({"Play"});
    }

private:
    /// Weaving a little, so as to slide past whatever is in the way.
    void walkTowards(Vec3 goal) {
        const Vec3 way = goal - Hub::instance->OnFootPlayer->position();
        // Farther than 8 units off, the heading swings up to 30 to either side; nearer, the weave
        // is 0 so the last steps go straight to the goal.
        const float weave = length(way) > 8 ? 30 * std::sin(2 * world().clock().time()) : 0;
        // The stick is read relative to the camera, so the camera's yaw is taken off the goal's.
        // With the goal dead ahead and no weave, the stick is plain kForward.
        const Vec3 stick =
            aroundAxis(kUp, yawOf(way) - yawOf(Camera::main(world())->object().forward()) + weave) * kForward;
        game().fingers.tryDrag("Stick", {stick.x, stick.z});
    }
};

TEST_F(Journey, ThroughEveryModeAndASecondRunFindsTheProgress) {
    runThreeLevels();
    smashTheCityAndBuySpeed();
    winAMapLevel();
    beTheMonsterInTheOpenWorld();
    tapEach({"Back", "MainMenuController.OnExit", "MainMenuController.QuitYEs"});
    EXPECT_EQ(play("state")["quit"], true);
    // Read before quitting, to be compared with what the second run loads.
    const Json cash = pref("Score");
    quit();

    tapEach({"Play", "Mode_Starbtn"});
    waitUntil("the levels", [&] { return canTouch("Level2"); });
    // One win in this mode opens Level2 and nothing beyond it.
    EXPECT_FALSE(canTouch("Level3"));
    EXPECT_EQ(pref("Score"), cash);
    EXPECT_EQ(pref("speed0"), 1.0);
    // Three claimed runner levels, 1 to 3, leave 4 as the highest one open.
    EXPECT_EQ(pref("UnlockLevelScale"), 4);
    tapEach({"Back", "PlayMap"});
    waitForScene("MenuMap");
    EXPECT_NE(textOf("starsText"), "0");
}

} // namespace
} // namespace brontar
