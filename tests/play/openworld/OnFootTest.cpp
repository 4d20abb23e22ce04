/*
 * Plays the game on foot through taps, drags and timed waits, then checks the screen, the world
 * and the journal. SkyDiveTest starts the world without the base SetUp, so its tests see the
 * countdown and the jump, while OnFootTest keeps the base SetUp and adds helpers to place, arm and
 * fire. Game state changes only while time is passed, so each step is followed by a wait before
 * its result is read. Most positions come from the shared layout or from objects found in the
 * world, so a test follows the town when it is rearranged.
 */
#include "openworld/combat/DamageManager.h"
#include "openworld/hub/Scenery.h"
#include "openworld/onfoot/NPCHealthManager.h"
#include "openworld/onfoot/WeaponEquipScript.h"
#include "platform/kit/Fighter.h"
#include "platform/kit/Minimap.h"
#include "platform/kit/Parachute.h"
#include "platform/kit/Pedestrians.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/passes/View.h"
#include "smash/citysmash/Building.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

using testing::Contains;
namespace layout = openworld::layout;

/// Begins in the plane.
class SkyDiveTest : public OpenWorldTest {
protected:
    // Replaces the base SetUp instead of extending it, so the countdown is still running when the
    // test body begins.
    void SetUp() override { play("start world"); }
    static kit::Parachute& parachute() { return *hero().get<kit::Parachute>(); }
};

// The countdown text rounds up: after 9.5 of 10 seconds half a second is left and it reads "1s".
// One more second carries the clock past zero, and he jumps without a tap.
TEST_F(SkyDiveTest, WithNoTouchHeJumpsOpensAndLandsInThePark) {
    EXPECT_EQ(textOf("countdownText"), "10s");
    pass(9.5);
    EXPECT_EQ(textOf("countdownText"), "1s");
    EXPECT_FALSE(hero().active());
    pass(1);
    EXPECT_TRUE(parachute().inFlight() && hub().WindSound->active() && onScreen("Stick"));
    EXPECT_FALSE(hub().StartPlane->active() || onScreen("Fight") || onScreen("Minimap"));

    waitUntilTouchable("PhonePick", 20);
    EXPECT_LT(distance(hero().position(), layout::dropZone()), 5);
    EXPECT_TRUE(canTouch("Fight") && canTouch("Minimap"));
    EXPECT_FALSE(hub().WindSound->active() || onScreen("heightText"));
    pass(15);
    EXPECT_FALSE(world().findByName("Parachutist")) << "the extras have landed and gone";
}

TEST_F(SkyDiveTest, AfterAJumpByTheButtonTheCutSceneLeavesHimAlone) {
    tap("MainControllerOpenWorld.JumpFromPlane");
    pass(4);
    // The text and the position are compared while he is falling, hence the margin of 1.5.
    EXPECT_NEAR(std::stof(textOf("heightText")), hero().position().y, 1.5f);
    tap("OpenParachute");
    EXPECT_TRUE(parachute().isOpen());
    const float height = hero().position().y;
    pass(7);
    // A drop of 42 to 58 in 7 seconds means a steady 6 to 8.3 a second. A free fall would
    // overshoot this and a stuck canopy would fall short.
    EXPECT_NEAR(height - hero().position().y, 50, 8) << "he sinks under the canopy all the while";
    EXPECT_TRUE(hub().StartPlane->active());
    pass(1.5);
    EXPECT_FALSE(hub().StartPlane->active());
}

TEST_F(SkyDiveTest, OnlyTheFirstLandingBringsUpTheInterface) {
    land();
    // Switched off by hand as a marker: if the second landing ran the reveal again, this element
    // would come back on and the last check would fail.
    hub().UiDuringFly.back()->setActive(false);
    hero().moveBy(kUp * 30.0f);
    pass(1.5);
    EXPECT_TRUE(parachute().isOpen());
    EXPECT_FALSE(onScreen("PhonePick"));
    waitUntilTouchable("PhonePick");
    EXPECT_FALSE(hub().UiDuringFly.back()->activeSelf());
}

TEST_F(OpenWorldTest, ASmallDeviceGetsThreePedestrians) {
    // The limit itself counts as a large device: 3999 gives three pedestrians, 4000 gives more.
    for (const auto& [memory, few] : {std::pair(3999, true), {4000, false}}) {
        quit();
        // The memory size has to be set before the world starts, so each case quits and begins
        // anew.
        play("device memory " + toText(memory) + "\nstart world\nwait 12");
        const std::size_t crowd = world().first<kit::Pedestrians>()->crowd().size();
        EXPECT_TRUE(few ? crowd == 3 : crowd > 3) << crowd << " with " << memory;
    }
}

class OnFootTest : public OpenWorldTest {
protected:
    static kit::Fighter& fighter() { return *hero().get<kit::Fighter>(); }
    static WeaponEquipScript& slots() { return *WeaponEquipScript::instance; }

    /// With the view turned his way.
    void standAt(Vec3 position, Vec3 lookingAt) {
        // The direction is flattened first, so that a target at another height does not tilt him.
        hero().setPose({position, facing(flat(lookingAt - position))});
        hub().Auto_behindCam_on();
        // The view needs this time to come round behind him; shots fired sooner could go where it
        // looked before.
        pass(1.1);
    }
    void pickUp(int spot) {
        // The spot is an index into the layout's list, and at() throws for one that is not there.
        // The short wait lets the pickup notice him.
        hero().setPosition(layout::weaponSpots().at(std::size_t(spot)).position);
        pass(0.2);
    }
    void attack(double seconds) {
        play("press Fight");
        // The button stays down for this time, so the length decides how long the attack goes on.
        pass(seconds);
        play("release Fight");
    }
};

TEST_F(OnFootTest, HeWalksToTheRifleTurnsAndWrecksAParkedCar) {
    const Vec3 spot = layout::carSpots().at(1).position;
    // The car is looked up by its place, with a small sphere one unit above the parking spot,
    // before he can do it any damage.
    const auto car = world().use<Physics>().overlapSphere(spot + kUp, 0.5f).at(0)->object().get<DamageManager>();
    play("drag Stick 0 1");
    waitUntil(
        "the rifle", [] { return !slots().collectedWeapons.empty(); }, 5);
    play("release Stick");
    tap("WeaponEquipScript.EquipWeaponFunction");
    play("touch 9 down 500 300\ntouch 9 move 790 300\ntouch 9 up 790 300\nwait 0.3");
    EXPECT_TRUE(onScreen("Lock"));
    attack(2.5);
    EXPECT_TRUE(car->wrecked());
}

TEST_F(OnFootTest, ARocketBreaksABuilding) {
    pickUp(1);
    tap("Slot0");
    const Ref<Building> building = world().first<Building>();
    const Extent walls = building->object().getInChildren<Collider>()->bounds();
    // The middle of the wall on its low z side, at kerb height. Standing 5 back along kForward, he
    // faces it squarely.
    const Vec3 front{walls.centre().x, art::kKerbHeight, walls.low.z};
    standAt(front - kForward * 5.0f, front);
    const Ref<Object> topStorey = building->buildingParts.at(0).buildingMesh;
    // Without this check the later one would also pass for a storey that was never on.
    ASSERT_TRUE(topStorey->active());
    attack(3);
    EXPECT_THAT(journal().entries(Channel::Log), Contains("BuildingRPGGGG"));
    EXPECT_FALSE(topStorey->active());
    EXPECT_EQ(hero().get<kit::Character>()->health(), 100) << "his own blast spares him";
}

TEST_F(OnFootTest, SlotsFillOnceAndToggleTheirWeapon) {
    EXPECT_FALSE(canTouch("Slot0"));
    // Spots 0 and 3 both hold weapon 1 and spot 1 holds weapon 2, so three pickups fill just two
    // slots, in the order they were found.
    for (const int spot : {0, 3, 1}) pickUp(spot);
    EXPECT_THAT(slots().collectedWeapons, testing::ElementsAre(1, 2)) << "the second rifle takes no slot";
    EXPECT_FALSE(canTouch("Slot2"));

    play("tap Slot0\ntap Slot1");
    EXPECT_EQ(fighter().weapon(), fighter().items[1]) << "the second press came too soon";
    play("wait 0.6\ntap Slot1");
    EXPECT_EQ(fighter().weapon(), fighter().items[2]);
    play("wait 1.1\ntap Stow1");
    EXPECT_FALSE(fighter().weapon());
    play("wait 0.6\ntap Slot0\ntap Fist");
    EXPECT_FALSE(fighter().weapon());

    play("wait 0.6\ntap Slot0");
    // The argument is the weapon's number, not its slot: weapon 2 sits in Slot1. His hands end up
    // empty although he was holding weapon 1.
    slots().DropWeapon(2);
    EXPECT_FALSE(fighter().weapon() || canTouch("Slot1"));
    // With a single slot allowed and already taken, the third weapon is still logged as collected
    // but cannot be drawn from Slot1.
    slots().equipSlots = 1;
    pickUp(2);
    play("wait 0.6\ntap Slot1");
    EXPECT_FALSE(fighter().weapon());
    EXPECT_THAT(journal().entries(Channel::Log), Contains("Weapon collected: 3"));
}

TEST_F(OnFootTest, APickupIsCollectedAndSwitchedOffWithoutANotice) {
    const auto shownNames = [&] {
        // A multiset keeps repeated names, so a second widget with a name already on screen counts
        // as added. It is also sorted, as set_difference requires.
        std::multiset<std::string> names;
        const Json shown = play("ui");
        for (const auto& widget : shown["widgets"]) names.insert(widget["name"].get<std::string>());
        return names;
    };
    const std::multiset<std::string> before = shownNames();
    pickUp(0);
    EXPECT_THAT(slots().collectedWeapons, testing::ElementsAre(1));
    const std::multiset<std::string> after = shownNames();
    std::vector<std::string> added;
    std::ranges::set_difference(after, before, std::back_inserter(added));
    EXPECT_THAT(added, testing::IsEmpty()) << "its slot was already in sight";
    EXPECT_FALSE(world().findByName("WeaponPickups")->child(0).activeSelf());
}

TEST_F(OnFootTest, ABystanderFallsToOneShotAndComesBackForGood) {
    pickUp(2);
    tap("Slot0");
    const Ref<NPCHealthManager> bystander = world().first<NPCHealthManager>();
    const Vec3 place = bystander->object().position();
    standAt(place - kForward * 9.0f - kRight * 4.0f, place);
    attack(0.1);
    pass(1);
    ASSERT_TRUE(bystander->Dead);
    goToOpenGround();
    pass(4);
    EXPECT_FALSE(bystander->object().active());
    // The clock runs ten times faster for the long wait until he returns. He is then active again,
    // yet Dead stays set.
    world().clock().setTimeScale(10);
    pass(4.6);
    EXPECT_TRUE(bystander->object().active() && bystander->Dead);
}

TEST_F(OnFootTest, ABystanderShrugsOffAPunch) {
    const Ref<NPCHealthManager> bystander = world().first<NPCHealthManager>();
    const Vec3 place = bystander->object().position();
    standAt(place - kForward * 0.9f, place);
    attack(2);
    EXPECT_EQ(bystander->health, 100);
    EXPECT_FALSE(bystander->Dead);
}

TEST_F(OnFootTest, APunchFellsAPasserBy) {
    const Ref<kit::Pedestrian> victim = world().first<kit::Pedestrian>();
    // One unit ahead in the pedestrian's own axes, so he stands before the victim whichever way
    // that one faces.
    hero().setPosition(victim->object().pointToWorld(kForward));
    attack(0.5);
    // The fist takes the nearest, who may be another in the crowd by then.
    EXPECT_EQ(std::ranges::count_if(world().all<kit::Pedestrian>(), [](const auto& one) { return one->dead(); }), 1);
    EXPECT_THAT(journal().entries(Channel::Log), Contains("Pedestrian Hitttttttttttt"));
}

TEST_F(OnFootTest, HeRunsThroughTheFence) {
    const Ref<BreakableWall> fence = world().first<BreakableWall>();
    const Vec3 place = fence->object().position();
    standAt(place - kForward * 3.0f, place);
    // He starts 3 units short and must end more than 1 beyond, so a fence that slowed him much
    // would fail the test.
    play("drag Stick 0 1\nwait 1");
    EXPECT_FALSE(fence->wall->active());
    EXPECT_GT(fence->wallbroken->child(0).position().z, place.z + 0.5f);
    EXPECT_GT(hero().position().z, place.z + 1);
}

TEST_F(OnFootTest, TheMapGrowsAndShrinksAndFollowsHimIntoACar) {
    tap("Minimap");
    EXPECT_EQ(hub().minimap->color.a, 1);
    EXPECT_FALSE(canTouch("Fight"));
    tap("CloseMap");
    // The small map is slightly see-through, 230 of 255 or about 0.9, and the enlarged one is
    // opaque.
    EXPECT_FLOAT_EQ(hub().minimap->color.a, 230 / 255.0f);
    parkBeside("RedCar");
    getIn();
    EXPECT_EQ(kit::Minimap::instance->target.get(), &hub().controlled());
    EXPECT_FALSE(onScreen("Fight"));
}

TEST_F(OnFootTest, WoundsShowOnTheBarAndDeathTakesTheControlsAway) {
    kit::strike(hero(), {.damage = 40});
    // 40 of 100 points are gone, so the bar is filled to 0.6. The next blow takes the remaining 60
    // exactly.
    EXPECT_FLOAT_EQ(world().findByName("HealthImage")->get<ui::Image>()->fill(), 0.6f);
    kit::strike(hero(), {.damage = 60});
    pass(3);
    EXPECT_TRUE(hub().wastedPanel->active());
    EXPECT_FALSE(onScreen("Stick"));
    EXPECT_NEAR(hub().PlayerCamera->position().y, 12.46f, 0.2f);
}

TEST_F(OnFootTest, ATreeBetweenHimAndTheCameraIsCutAway) {
    Ref<Object> tree;
    // Keeps the nearest active tree: the first one found is taken as it is, and a later one
    // replaces it only when closer.
    world().forEachActive([&](Object& each) {
        if (each.name == "Tree" &&
            (!tree || distance(each.position(), hero().position()) < distance(tree->position(), hero().position())))
            tree = each;
    });
    ASSERT_TRUE(tree);
    // Points from the tree towards him. He is put 2.2 out on that side, facing away, so the camera
    // behind him ends up with the trunk in between.
    const Vec3 away = normalized(flat(hero().position() - tree->position()));
    standAt(tree->position() + away * 2.2f, tree->position() + away * 10.0f);

    const Camera& view = *hub().PlayerCamera->get<Camera>();
    const Vec3 eye = view.object().position(), chest = hero().position() + kUp;
    const auto blocker = world().use<Physics>().rayBetween(eye, chest, {.ignore = &hero()});
    // Proves the scene is set up as intended; with a clear line of sight the final check would say
    // nothing about trees.
    ASSERT_TRUE(blocker && blocker->object().isWithin(*tree)) << "the tree stands in the way";
    ASSERT_TRUE(view.subject);
    EXPECT_GT(CutAway(view).blockedBy(blocker->point), 0.9f);
}

} // namespace
} // namespace brontar
