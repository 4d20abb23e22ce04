/*
 * Tests what the hub does around play: timed offers, pause, death, restart, the way to the menu,
 * markers, police and fog. Most tests bring about a situation by writing the hub's timer or its
 * static flags, then answer through taps as a player would. The static flags outlive the scene, so
 * a restart gives a new hub but not a clean state. After a restart the old hub has to be gone
 * before the new one is used.
 */
#include "openworld/zone/ZoneTrigger.h"
#include "platform/kit/DamageReceiver.h"
#include "platform/kit/Minimap.h"
#include "platform/kit/Waypoint.h"
#include "platform/render/Environment.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

class OpenWorldHub : public OpenWorldTest {
protected:
    /// Lets the offer timer run out, and gives the panel that is then open, or -1.
    int nextOffer() {
        // Makes the offer due at once rather than waiting for the time to run. The timer must
        // start again from zero even when no panel may open, which is the case that gives -1. Only
        // the first open panel is reported, so a second one open behind it has to be checked
        // separately.
        hub().AdTimer = hub().Target_AdTime;
        play("frames 2");
        EXPECT_LT(hub().AdTimer, 1);
        const auto open = std::ranges::find_if(hub().AdPanels, [](const auto& panel) { return panel->active(); });
        return open == hub().AdPanels.end() ? -1 : int(open - hub().AdPanels.begin());
    }
    void waitForNextVisit() {
        // Keeps a handle to the present hub, which turns false when that hub is destroyed. The one
        // frame afterwards lets the new scene start before anything asks it for its state.
        waitUntil(
            "a new visit", [before = Hub::instance] { return !before; }, 8);
        play("frames 1");
    }
};

TEST_F(OpenWorldHub, OnlyTheSafeZoneHasAWaypointAndItHasNoOutlineOnTheMap) {
    std::vector<std::string> waypoints, zoneMarkers;
    for (const Object* root : world().roots()) {
        for (const auto& waypoint : root->allInChildren<kit::Waypoint>(true))
            waypoints.push_back(waypoint->object().name);
        for (const auto& marker : root->allInChildren<kit::MapMarker>(true))
            if (marker->object().isWithin(hub().ZoneController->object())) zoneMarkers.push_back(marker->object().name);
    }
    EXPECT_THAT(waypoints, testing::ElementsAre("ZoneWaypoint")) << "none over the robot or the portal";
    EXPECT_THAT(zoneMarkers, testing::IsEmpty());
    const Ref<Object> portal = hub().BrontarCube->findChild("Portal");
    ASSERT_TRUE(portal);
    EXPECT_FALSE(portal->findBelow("Marker")) << "no beacon over it";
}

TEST_F(OpenWorldHub, OffersAlternateAndNeverStack) {
    // Each round runs through the same steps: panel 0 opens, stays alone when the timer runs out
    // unanswered, and gives way to panel 1 once closed. The mode offered by panel 0 changes from
    // round to round: 0, 1, then 0 again.
    for (const int mode : {0, 1, 0}) {
        EXPECT_EQ(nextOffer(), 0);
        EXPECT_EQ(Hub::mode_num, mode);
        EXPECT_EQ(nextOffer(), 0);
        EXPECT_FALSE(hub().AdPanels[1]->active());
        hub().closeOffers();
        EXPECT_EQ(nextOffer(), 1);
        tap("NoThanks");
    }
    for (bool* busy : {&Hub::inMission, &Hub::BrontarMode}) {
        *busy = true;
        EXPECT_EQ(nextOffer(), -1);
        *busy = false;
    }
}

TEST_F(OpenWorldHub, InTheAirOnlyVehiclesAreOfferedAndTimeWaitsForTheAnswer) {
    // With this flag set, panel 1 comes both times, whereas on the ground panel 0 would have the
    // first turn.
    Hub::inheli = true;
    for (const std::string choice : {"SpawnCars", "SpawnHeliTabk"}) {
        const auto parked = world().allWithTag("DummyCar").size();
        EXPECT_EQ(nextOffer(), 1);
        EXPECT_EQ(world().clock().timeScale(), 0);
        tap("MainControllerOpenWorld." + choice);
        EXPECT_EQ(world().allWithTag("DummyCar").size(), parked + 1);
        pass(1);
        EXPECT_EQ(world().clock().timeScale(), 1);
    }
}

TEST_F(OpenWorldHub, DeathLiftsTheCameraAndLeadsToAFreshVisit) {
    EXPECT_TRUE(onScreen("PhoneHint"));
    ASSERT_TRUE(kit::strike(hero(), {.damage = 1000}));
    waitUntil(
        "the death panel", [] { return hub().wastedPanel->active(); }, 5);
    // The button is not there yet when the panel opens, and no offer may cover the panel
    // meanwhile.
    EXPECT_FALSE(onScreen("MainControllerOpenWorld.Btn_Restart"));
    EXPECT_EQ(nextOffer(), -1);
    tap("MainControllerOpenWorld.Btn_Restart");
    EXPECT_NEAR(hub().PlayerCamera->position().y, 12.46, 0.1);
    EXPECT_TRUE(journal().mentions(Channel::Events, "QRN4_P_Death"));

    waitForNextVisit();
    land();
    EXPECT_FALSE(onScreen("PhoneHint"));
}

TEST_F(OpenWorldHub, PauseLeadsOnOrToARestartThatForgetsWhereHeWasOrToTheMenu) {
    tap("Pause");
    EXPECT_EQ(world().clock().timeScale(), 0);
    tap("Resume");
    pass(1);
    EXPECT_EQ(world().clock().timeScale(), 1);

    // As if he left in the middle of a rampage, standing in a start zone.
    Hub::BrontarMode = Hub::mission_trigger = true;
    tap("Pause");
    tap("MainControllerOpenWorld.Restart");
    pass(5);
    EXPECT_EQ(textOf("loadingtext2"), "99%");
    waitForNextVisit();
    EXPECT_TRUE(Hub::BrontarMode && Hub::mission_trigger) << "only a monster mode that ends here clears them";
    EXPECT_EQ(world().clock().timeScale(), 1);
    land();
    // BrontarMode is still true from the last visit and keeps offers away, yet pausing, resuming
    // and entering a car must work as usual.
    EXPECT_EQ(nextOffer(), -1);
    tap("Pause");
    tap("Resume");
    pass(1);
    EXPECT_TRUE(hub().Map->active());
    goToOpenGround();
    parkBeside("RedCar");
    getIn();
    EXPECT_TRUE(Hub::incar);
    getOut();
    // Nothing on this way clears the flags, so the test puts them back itself.
    Hub::BrontarMode = Hub::mission_trigger = false;

    tap("Pause");
    tap("MainControllerOpenWorld.Btn_Main");
    waitForScene("MainScene");
    waitUntilTouchable("PlayRunner");
}

TEST_F(OpenWorldHub, PoliceComeFrom119PointsButNotAtExactly360) {
    // Police come from 119 points up, with 360 as the single exception: 118 is too few, 361 counts
    // again. The spawner is switched off before each call, so an earlier result cannot pass for
    // the new one.
    for (const auto& [points, come] : {std::pair{118, false}, {360, false}, {119, true}, {361, true}}) {
        hub().policeaispawner->setActive(false);
        hub().on_pointslogic(points);
        EXPECT_EQ(hub().policeaispawner->activeSelf(), come) << points;
    }
}

// Uses the plain PlayTest because the memory has to be set before the world starts. The limit lies
// between 3999, without fog, and 4000, with it.
TEST_F(PlayTest, TheOpenWorldHasNoFogOnADeviceShortOfMemory) {
    for (const int megabytes : {3999, 4000}) {
        play("device memory " + toText(megabytes) + "\nstart world");
        EXPECT_EQ(Environment::current(world())->look.fog, megabytes == 4000);
        quit();
    }
}

} // namespace
} // namespace brontar
