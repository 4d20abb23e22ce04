/*
 * Runs the loading screen's counts against simulated time and checks texts, bars and scene changes
 * at chosen moments. The fixture registers two scenes with a loading screen and an empty one. A
 * load is a coroutine run by a throwaway component in the current scene, and the manager it
 * belongs to carries on into the next scene. Most checks come in pairs just before and just after
 * a change, so the waits add up and their order matters.
 */
#include "content/scenes/loading/LoadingScreen.h"
#include "content/widgets/Widgets.h"
#include "frame/LoadingManager.h"
#include "frame/ProgressCount.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

class LoadingTest : public WorldTest {
protected:
    LoadingTest() {
        world.scenes().add("First", loading::addLoadingScreen);
        world.scenes().add("Second", loading::addLoadingScreen);
        world.scenes().add("Overlay", [](Scene&) {});
    }
    LoadingManager& openFirstScene() {
        world.scenes().load("First");
        runFrames(2);
        return LoadingManager::Instance(world);
    }
    void startLoading(const std::string& scene) {
        world.create("Caller").add<Component>().run(
            LoadingManager::Instance(world).LoadYourAsyncScene(scene, LoadingManager::kRestart));
    }
    std::string scene() { return world.scenes().current().name(); }
};

TEST_F(LoadingTest, CountsAtThreeSpeedsWhileTimeStandsStillAndOutlivesTheLoad) {
    const Ref<LoadingManager> manager = openFirstScene();
    // With the time scale at zero, the count moves on only if its waits ignore game time.
    world.clock().setTimeScale(0);
    startLoading("Second");
    // Running totals from here: 38% at 3.95 s, the log line by 4.05 s, the interstitial between
    // 6.0 and 6.1 s at 55%, and the new scene between 8.2 and 8.4 s.
    runSeconds(3.95f);
    EXPECT_EQ(manager->progressText->text, "38%");
    EXPECT_FALSE(journal.mentions(Channel::Log, "Fail,Success"));
    runSeconds(0.1f);
    EXPECT_TRUE(journal.mentions(Channel::Log, "Fail,Success"));

    // An additive load in the middle of the count must neither stop it nor change the current
    // scene, which is still First at 8.2 s.
    world.scenes().load("Overlay", LoadMode::Additive);
    runSeconds(1.95f);
    EXPECT_FALSE(manager->interstitial->active());
    runSeconds(0.1f);
    EXPECT_EQ(manager->progressText->text, "55%");
    EXPECT_EQ(manager->loadingBar->fill(), 0) << "only the text counts";
    EXPECT_TRUE(manager->interstitial->active());
    runSeconds(2.1f);
    EXPECT_EQ(scene(), "First");
    runSeconds(0.2f);
    EXPECT_EQ(scene(), "Second");
    EXPECT_FALSE(manager->canvas->active());
    // Second brings a loading screen of its own, so this also shows that the manager from First is
    // the one that stays.
    EXPECT_THAT(world.all<LoadingManager>(), testing::ElementsAre(manager));
}

TEST_F(LoadingTest, AnUnknownSceneTakesTheScreenDownAgain) {
    const LoadingManager& manager = openFirstScene();
    startLoading("Nowhere");
    // Longer than the 8.4 s by which a normal load has finished, so the screen has had its full
    // run.
    runSeconds(8.5f);
    EXPECT_FALSE(manager.canvas->active());
}

TEST_F(LoadingTest, AManagerMadeOnDemandStillLoads) {
    // No scene with a loading screen was opened, so Instance has to supply a manager by itself.
    startLoading("Overlay");
    runSeconds(8.5f);
    EXPECT_EQ(scene(), "Overlay");
}

TEST_F(LoadingTest, TheFillTakes125StepsThroughItsStages) {
    Object& canvas = widgets::screen(world.scenes().current(), "Canvas");
    LoadingFill& fill = loading::addLoadingFill(canvas, "Fill", 12.5f, {"a", "b", "c", "d", "e"});
    fill.object().setActive(true);
    // 12.5 s in 125 steps makes 0.1 s a step, and five labels share them at 25 steps, or 20%,
    // each. At 2.55 s the first label still shows, and at 2.65 s the second has replaced it. The
    // end falls between 12.45 and 12.55 s.
    runSeconds(2.55f);
    EXPECT_EQ(fill.loading_text->text, "<size=35>20%</size>");
    EXPECT_TRUE(fill.Loading_T[0]->active());
    runSeconds(0.1f);
    EXPECT_FALSE(fill.Loading_T[0]->active());
    EXPECT_TRUE(fill.Loading_T[1]->active());
    runSeconds(9.8f);
    EXPECT_TRUE(fill.is_loading);
    runSeconds(0.1f);
    EXPECT_FALSE(fill.is_loading);
    EXPECT_EQ(fill.loading_text->text, "<size=35>100%</size>");
}

// A count with a percentage writes "0%" before its first wait, so that an earlier count's figure is never read; a bar
// alone takes each step after its wait, from the first on.
TEST_F(LoadingTest, APercentageStartsAtOnceAndABarAloneAfterItsFirstWait) {
    Object& canvas = widgets::screen(world.scenes().current(), "Canvas");
    for (const bool withText : {true, false}) {
        const widgets::ProgressPanel panel = widgets::progressPanel(canvas, "Panel", "Bar", "Percent");
        // Figures left by an earlier count, which show whether the new one has written anything
        // yet.
        panel.bar.setFill(0.99f);
        panel.percent.text = "99%";
        const Ref<ui::Text> text = withText ? Ref<ui::Text>(panel.percent) : nullptr;
        world.create("Counter").add<Component>().run(ProgressCount(panel.bar, text).run(0, 99, 0.04f));
        // One frame is about 0.017 s, short of the 0.04 s wait, so only what is written before the
        // wait can show. The 0.03 s further on carry the count past it.
        runFrames(1);
        EXPECT_EQ(panel.bar.fill(), withText ? 0 : 0.99f) << withText;
        EXPECT_EQ(panel.percent.text, withText ? "0%" : "99%") << withText;
        runSeconds(0.03f);
        EXPECT_EQ(panel.bar.fill(), 0) << withText;
    }
}

} // namespace
} // namespace brontar
