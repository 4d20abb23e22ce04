/*
 * Plays the runner through commands and taps and checks what its singletons, stored prefs and
 * journal say afterwards. A level stands still until the run is started, so tests that need a size
 * drag the slider first and tap PlayerScale.ResetTime second. Tests that run several sizes call
 * quit() between them and take their references anew from PlayerScale::instance. The parameterised
 * suites repeat one scenario for several levels.
 */
#include "content/art/Portraits.h"
#include "frame/AudioClipManager.h"
#include "frame/Globalscript.h"
#include "frame/SharedKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/kit/SplineFollower.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "smash/citysmash/Building.h"
#include "smash/growing/AI_Enemy.h"
#include "smash/growing/PlayerScale.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Tags.h"
#include "support/PlayTest.h"

namespace brontar {
namespace {

class RunnerTest : public PlayTest {
protected:
    int cash() { return pref("ScaleScore"); }
    // ASSERT leaves this helper only; after a loss the calling test goes on with its next line.
    void win() { ASSERT_EQ(play("autoplay 120")["result"], "won"); }
    void waitForLevel(int level) {
        waitUntil("the next level", [&] { return onScreen("Start") && textOf("Level") == "Level " + toText(level); });
    }
};

TEST_F(RunnerTest, TheMusicSwitchSilencesTheRunAndBringsTheTuneBack) {
    tap("Play");
    tap("PlayRunner");
    waitForLevel(1);
    const SoundSource& music = *AudioClipManager::Instance->getSound("music")->source;
    ASSERT_TRUE(music.playing());
    // The button shows the present state, so tapping MusicOn turns the music off and MusicOff
    // turns it on.
    tap("MusicOn");
    tap("Start");
    play("wait 3");
    EXPECT_FALSE(music.playing());
    tap("MusicOff");
    EXPECT_TRUE(music.playing());
}

TEST_F(RunnerTest, AFirstRunPlaysThreeLevelsByTapsAndOpensTheWorld) {
    tap("Play");
    tap("PlayRunner");
    for (int level = 1; level <= 3; ++level) {
        waitForLevel(level);
        EXPECT_EQ(play("state")["orientation"], "portrait");
        win();
        EXPECT_EQ(onScreen("RateUs.RateUsStart"), level == 3);
        if (level == 3) {
            tap("RateUs.RateUsStart(4)");
        }
        tap("CompleteLevel.onclickclaim");
    }
    waitForLevel(4);
    EXPECT_GT(int(pref("Score")), cash());
    tap("PlayerScale.homebtnclick");
    tap("PlayWorld");
    EXPECT_TRUE(onScreen("EnterWorld"));
    EXPECT_EQ(play("state")["orientation"], "landscape");
}

TEST_F(RunnerTest, NothingMovesUntilTheStartAndThenTheSliderSetsSizeAndView) {
    play("start runner 1\n drag scaleslider2 0.5\n wait 1");
    const Object& monster = *PlayerScale::instance->Player;
    const Vec3 rivalStart = world().first<AI_Enemy>()->StartPosition->position();
    // The slider already stands at half, yet the size is untouched: it takes hold only once the
    // run starts.
    EXPECT_EQ(monster.localScale().x, 10);
    EXPECT_EQ(world().first<AI_Enemy>()->object().position(), rivalStart);

    play("tap PlayerScale.ResetTime\n wait 1");
    EXPECT_NEAR(monster.localScale().x, 230, 1);
    // The drag moved scaleslider2, so this shows that the two sliders are kept in step.
    EXPECT_EQ(PlayerScale::instance->ScaleSlider->value(), 0.5f);
    EXPECT_NEAR(Camera::main(world())->fieldOfView, 75, 0.1f);
    EXPECT_NEAR(distance(world().first<AI_Enemy>()->object().position(), rivalStart), 25, 1);

    play("drag Stick 1\n wait 1.5");
    EXPECT_GT(monster.position().x, 9);
    EXPECT_LT(monster.position().x, 16);
}

TEST_F(RunnerTest, AtAnySizeThePlantedFootHoldsTheGround) {
    for (const char* size : {"0", "1"}) {
        play(std::string("start runner 1\n drag ScaleSlider ") + size + "\n tap PlayerScale.ResetTime\n wait 1.2");
        const Object& monster = *PlayerScale::instance->Player;
        const std::array<Ref<Object>, 2> feet{monster.findBelow("RightFoot"), monster.findBelow("LeftFoot")};
        struct Moment {
            Vec3 monster;
            std::array<Vec3, 2> feet;
            std::size_t lower() const { return feet[0].y < feet[1].y ? 0 : 1; }
        };
        std::vector<Moment> moments;
        float ground = INFINITY;
        for (int frame = 0; frame < 120; ++frame) {
            play("frames 1");
            const Moment& now =
                moments.emplace_back(monster.position(), std::array{feet[0]->position(), feet[1]->position()});
            // The lowest height is known only after all 120 frames, hence one pass to record and a
            // second to measure.
            ground = std::min(ground, now.feet[now.lower()].y);
        }
        // A foot is down while it is as low as any came, give or take a fiftieth of the monster's height.
        const float give = 0.02f * monster.localScale().y * 0.16f;
        float slid = 0, travelled = 0;
        for (std::size_t i = 1; i < moments.size(); ++i) {
            // The foot that is lower now is followed back to the frame before, so that a change of
            // foot is not taken for a slide.
            const std::size_t foot = moments[i].lower();
            const Vec3 from = moments[i - 1].feet[foot], to = moments[i].feet[foot];
            // Both ends must be near the ground. Frames of swing are left out of slid and
            // travelled alike, so the ratio covers the planted time only: 2 slid over 10 travelled
            // gives 0.2 and passes, 4 gives 0.4 and fails.
            if (std::max(from.y, to.y) > ground + give) continue;
            slid += length(flat(to - from));
            travelled += length(flat(moments[i].monster - moments[i - 1].monster));
        }
        // With no planted frame the division below would be 0 / 0.
        ASSERT_GT(travelled, 0) << size;
        EXPECT_LT(slid / travelled, 0.3f) << "at slider " << size;
        quit();
    }
}

TEST_F(RunnerTest, OnlyAnAttackHoldsTheMonsterUpAndEveryFallenBuildingPays) {
    for (const char* size : {"0", "1"}) {
        play(std::string("start runner 1\n drag ScaleSlider ") + size + "\n tap PlayerScale.ResetTime\n wait 1");
        const PlayerScale& level = *PlayerScale::instance;
        const Player_Controller& monster = *level.Player->get<Player_Controller>();
        const kit::SplineFollower& follower = *level.object().get<kit::SplineFollower>();
        // The score is static and may carry over from the run before, so only the difference
        // counts.
        const float cashBefore = Globalscript::currentscore;
        // Taken now, since the rival's win hides the level.
        const auto buildings = world().all<Building>();
        int stops = 0;
        // Until the finish, or until the rival gets there and stops the time.
        while (!level.finished && world().clock().timeScale() > 0) {
            // Over half a second it either walks on or is busy with a building.
            const float from = follower.distance();
            // A hit may last only some of the 30 frames, so one is enough.
            bool attacked = false;
            for (int frame = 0; frame < 30; ++frame) {
                play("frames 1");
                attacked |= monster.AttackingHit;
            }
            // A half second cut short by the end covers little ground and would pass for a stop.
            if (level.finished || world().clock().timeScale() == 0) break;
            // A stop is a half second with less than 10 units of way, so one building that holds
            // the monster for a second and a half adds three.
            if (follower.distance() - from < 10) {
                ++stops;
                EXPECT_TRUE(attacked) << "held up at " << from << " with the slider at " << size;
            }
        }
        float fallen = 0;
        for (const Ref<Building>& building : buildings)
            if (!building->IsAlive()) fallen += building->Score;
        EXPECT_EQ(Globalscript::currentscore - cashBefore, fallen) << size;
        // The small monster went through every row to the finish; the big one stopped at each.
        const bool big = std::string(size) == "1";
        EXPECT_EQ(level.finished, !big);
        EXPECT_EQ(fallen > 0, big);
        EXPECT_EQ(stops > 0, big);
        quit();
    }
}

class RunnerRace : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(RunnerRace, TheRivalBeatsAMonsterThatSmashesEverythingAndLosesToOneThatStaysSmall) {
    const int number = GetParam();
    // The losing size goes first, so no run of this test has been won yet when UnlockLevelScale is
    // expected to be null.
    for (const char* size : {"1", "0"}) {
        play("start runner " + toText(number) + "\n drag ScaleSlider " + size + "\n tap PlayerScale.ResetTime");
        const PlayerScale& level = *PlayerScale::instance;
        // Either side can end the race: the player by finishing, the rival by bringing up
        // TryAgain. Waiting for one alone would run into the limit whenever the other won.
        waitUntil(
            "the end of the race", [&] { return level.finished || level.TryAgain->active(); }, 160);
        EXPECT_EQ(level.finished, std::string(size) == "0") << "with the slider at " << size;
        if (!level.finished) {
            waitUntil("the level again", [&] { return onScreen("Start") && pref("UnlockLevelScale").is_null(); });
            EXPECT_TRUE(journal().mentions(Channel::Events, "QRN4_ScaleM_LF_" + toText(number)));
        }
        quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Level, RunnerRace, testing::Values(1, 20, 40), testing::PrintToStringParamName());

TEST_F(RunnerTest, TheDisplayHoldsTheControlsAndTheLevelAndNothingMore) {
    play("start runner 2");
    // Names in the second list could be missing just because nothing is built yet, so the controls
    // have to be there first.
    waitUntil("the controls", [&] { return onScreen("Start"); });
    for (const char* shown :
         {"Stick", "SText", "Level", "ScaleSlider", "scaleslider2", "Start", "Home", "Back", "MusicOn", "LevelMarks"})
        EXPECT_TRUE(world().findByName(shown)) << shown;
    for (const char* gone :
         {"FitBand", "GrowHint", "ShrinkHint", "RaceBar", "RivalProgress", "leadText", "smashedText", "Lesson"})
        EXPECT_FALSE(world().findByName(gone)) << gone;
}

TEST_F(RunnerTest, ARivalWhoArrivesSecondTakesNothingAwayAndTheClaimPaysOnce) {
    play("start runner 1");
    win();
    EXPECT_GT(Globalscript::currentscore, 0);
    const AI_Enemy& rival = *world().first<AI_Enemy>();
    // The run is won already; the rival must still arrive and then have three seconds in which his
    // arrival could undo the result.
    waitUntil("the rival", [&] { return distance(rival.object().position(), rival.endPosition->position()) < 0.2f; });
    play("wait 3");

    // Both are read before the taps. With 100 in hand and an offer of 50 the end must be 150,
    // though Watchvideo is tapped both before and after the claim.
    const int before = cash(), offer = std::stoi(textOf("claimbtntext"));
    tap("CompleteLevel.Watchvideo(1)");
    tap("CompleteLevel.onclickclaim");
    tap("CompleteLevel.Watchvideo(1)");
    waitForLevel(2);
    EXPECT_EQ(cash(), before + offer);
    EXPECT_EQ(pref("Score"), before + offer);
    EXPECT_EQ(pref("UnlockLevelScale"), 2);
}

// 77 lies beyond the last level, so the game opens kRunnerLevelCount instead. After that win there
// is no next level: the button leads to the menu, and the store holds 39, which is in range again.
TEST_F(RunnerTest, TheLastLevelLeadsToTheMenuAndAStoredLevelOutOfRangeIsClamped) {
    play("pref UnlockLevelScale 77");
    tap("Play");
    tap("PlayRunner");
    waitForLevel(kRunnerLevelCount);
    win();
    tap("CompleteLevel.nextButtonClick");
    waitForScene("MainScene");
    EXPECT_EQ(pref("UnlockLevelScale"), 39);
    EXPECT_TRUE(canTouch("PlayRunner"));
}

TEST_F(RunnerTest, BackLeadsToTheMonstersInLandscape) {
    play("start runner 2\n tap PlayerScale.BacktoModeselection");
    waitForScene("Brontar_GamePlay");
    EXPECT_EQ(pref("ScaleMode"), 1);
    EXPECT_EQ(play("state")["orientation"], "landscape");
    // A clock left at 0 by the runner would freeze the scene that follows.
    EXPECT_EQ(play("state")["timeScale"], 1);
}

TEST_F(RunnerTest, TheControlsShowTheFaceOfTheMonsterThatRuns) {
    play("pref selectedplayer 3\n pref player3 1\n start runner 3");
    waitUntil("the controls", [&] { return onScreen("Back"); });
    const ui::Sprite face = art::monsterPortrait(3);
    const auto handleOf = [&](const char* slider) { return world().findByName(slider)->get<ui::Slider>()->handle; };
    for (const Ref<Object>& control :
         {world().findByName("Hud")->findChild("Back"), handleOf("ScaleSlider"), handleOf("scaleslider2")})
        EXPECT_EQ(control->findChild("Icon")->get<ui::Image>()->sprite, face) << control->name;
}

class RunnerSweep : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(RunnerSweep, TheBotWinsByTouch) {
    play("start runner " + toText(GetParam()));
    EXPECT_EQ(play("autoplay 120")["result"], "won");
}

// testing::Range leaves out its end, so the + 1 brings in the last level.
INSTANTIATE_TEST_SUITE_P(Level, RunnerSweep, testing::Range(1, kRunnerLevelCount + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace brontar
