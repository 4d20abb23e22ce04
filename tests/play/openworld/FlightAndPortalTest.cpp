/*
 * Follows the player into the air and through the portal that turns him into the monster, up to
 * the moment control is handed back. Scripts hold sticks and buttons while the tests wait for
 * conditions in the game's state, so an input pressed in one step often still acts during later
 * ones. The static flags of Hub tell which mode is on, and the hub's objects lead to the
 * helicopter and the monster. Objects that vanish on the way are held as Ref, which turns false
 * once they are destroyed.
 */
#include "openworld/Tags.h"
#include "openworld/combat/EnemySpawner.h"
#include "openworld/hub/Scenery.h"
#include "openworld/police/PoliceAISpawner.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/vehicles/EnemyPlane.h"
#include "openworld/vehicles/HelicopterController.h"
#include "platform/kit/Car.h"
#include "platform/kit/Character.h"
#include "platform/kit/DamageReceiver.h"
#include "platform/kit/Minimap.h"
#include "platform/ui/Slider.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/monster/Player_Controller.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

/// Tells whether a plane went down, rather than reaching the end of its line.
class Downed : public Component {
public:
    bool* anyDowned = nullptr;
    // A plane is destroyed in both cases, so only its dead flag, read while its components can
    // still be reached, tells them apart.
    void onDestroy() override {
        if (object().get<EnemyDamageSimple>()->dead) *anyDowned = true;
    }
};

class EveryHelicopter : public OpenWorldTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryHelicopter, IsEnteredFlownFiredLandedAndLeft) {
    goToOpenGround();
    parkBeside(GetParam());
    getIn();
    // Leaving destroys the helicopter, and the Ref lets the end of the test check that. The plain
    // reference to its controller must not be used after getOut.
    const Ref<Object> helicopter = hub().heliModel;
    const HelicopterController& flight = *helicopter->get<HelicopterController>();
    const Vec3 start = helicopter->position();
    play("drag HeliStick 0 1\n wait 1");
    EXPECT_LT(distance(helicopter->position(), start), 0.5f) << "the stick does nothing on the ground";

    // The slider is held at the top for 0.2 and let go, after which it returns to 0.5 by itself.
    // The engine must stay at its maximum all the same, so the middle means no change and not half
    // power. The wait of 5 also gives the spawner time to send planes.
    play("drag HeliSlider 1\n wait 0.2\n release HeliSlider\n release HeliStick\n wait 5");
    EXPECT_EQ(hub().heliSlider->value(), 0.5f);
    EXPECT_EQ(flight.EngineForce(), flight.MaxEngineForce) << "the middle keeps the engine's target";
    // Without a plane in the air the wait below could not end well, so the test stops here.
    ASSERT_GT(flight.enemySpawner->currentPlanes, 0);

    play("drag HeliStick 0 1\n press Fire\n tap Rocket");
    bool downed = false;
    waitUntil(
        "a plane to go down",
        [&] {
            // Planes may appear while the test waits, so each poll looks for new ones. The check
            // for Downed keeps a plane from getting a second one.
            for (const auto& plane : world().all<EnemyDamageSimple>())
                if (!plane->object().get<Downed>()) plane->object().add<Downed>().anyDowned = &downed;
            return downed;
        },
        8);
    // The stick pushed before the fight is still held, so the distance flown during the fight
    // counts too.
    waitUntil(
        "100 m", [&] { return length(flat(helicopter->position() - start)) > 100; }, 10);

    play("release Fire\n release HeliStick\n drag HeliSlider 0");
    waitUntil("the landing", [&] { return flight.IsOnGround; });
    pass(1);
    const Vec3 landed = helicopter->position();
    getOut();
    EXPECT_FALSE(helicopter || Hub::inheli);
    EXPECT_LT(distance(hero().position(), landed), 8);
}

INSTANTIATE_TEST_SUITE_P(Flight, EveryHelicopter, testing::Values("Heli01", "Heli02"));

TEST_F(OpenWorldTest, AVehicleOrderedFromAHelicopterArrivesClearOfIt) {
    goToOpenGround();
    parkBeside("Heli01");
    getIn();
    const Vec3 start = hub().heliModel->position();
    play("tap PhonePick\n wait 0.5\n tap ArmyApp\n tap Tank02\n wait 2");
    // The order is given while sitting in the helicopter, so the tank must not appear on the same
    // spot. The next check tells whether the helicopter was pushed aside by it.
    EXPECT_GT(distance(world().findByName("ParkedTank02(Clone)")->position(), start), 8);
    EXPECT_LT(distance(hub().heliModel->position(), start), 0.5f);
}

TEST_F(OpenWorldTest, TheMonsterBowlsOverAPalm) {
    const Ref<Object> palm = world().first<TreeHit>()->object();
    const Vec3 stood = palm->position();
    hub().BrontorMode->setActive(true);
    Object& monster = Player_Controller::instance->object();
    monster.setPosition(stood - monster.forward() * 8.0f);
    // No input is given: the monster covers the 8 m to the palm by itself, within the limit of 3.
    waitUntil(
        "its fall", [&] { return distance(palm->position(), stood) > 1; }, 3);
    pass(2.1);
    EXPECT_FALSE(palm);
}

TEST_F(OpenWorldTest, TheMonsterFeelsOnlyTheHelicoptersRocketsAndLeavesTheMapAndTheEnemiesToTheCharacter) {
    hub().BrontorMode->setActive(true);
    pass(0.1);
    Player_Controller& monster = *Player_Controller::instance;
    EXPECT_EQ(kit::Minimap::instance->target, &hero());
    EXPECT_EQ(EnemySpawner::Instance->player, &hero());

    // The officer and the enemy are bare objects with nothing but a name and a tag, so the tag is
    // all that can tell the monster who struck.
    Object& officer = world().create("Officer");
    officer.tag = tags::kPolice;
    Object& enemy = world().create("Enemy");
    enemy.tag = tags::kEnemy;
    Ref<Object> helicopter;
    // Others may carry the same tag, so only a helicopter that lies within the monster mode is
    // taken. If several do, the last one wins.
    for (const Ref<Object>& each : world().allWithTag(tags::kHeli))
        if (each->isWithin(*hub().BrontorMode)) helicopter = each;
    ASSERT_TRUE(helicopter);
    struct Case {
        const char* who;
        Ref<Object> attacker;
        bool hurts;
    };
    for (const Case& c : {Case{"officer", officer, false}, Case{"enemy", enemy, false},
                          Case{"robot", PoliceManager::instance->RobotAi, false}, Case{"nobody", {}, false},
                          Case{"helicopter", helicopter, true}}) {
        const float health = monster.HealthAmount;
        // The strike has to be accepted in every case, even when it must not hurt. No time passes
        // between the two health readings, so the drain that runs with the frames cannot be
        // mistaken for a wound.
        ASSERT_TRUE(kit::strike(monster.object(), {.damage = 10, .attacker = c.attacker})) << c.who;
        EXPECT_EQ(monster.HealthAmount < health, c.hurts) << c.who;
    }
}

TEST_F(OpenWorldTest, APortalThatOpensOverTheDeadTakesNobody) {
    // He is placed on the portal's spot before it opens and is dead by the time it does, so he
    // lies inside it from its first moment.
    hero().setPosition(openworld::layout::portal().position);
    pass(0.5);
    hero().get<kit::Character>()->setHealth(0);
    waitUntil(
        "the portal", [&] { return bool(world().findByName("Portal")); }, 45);
    pass(5);
    EXPECT_FALSE(Hub::BrontarMode || hub().BrontorMode->active());
    EXPECT_TRUE(canTouch("MainControllerOpenWorld.Btn_Restart"));
}

class PortalTrip : public OpenWorldTest, public testing::WithParamInterface<bool> {};

// The parameter tells whether he enters by car (true) or on foot (false). Both ways must lead to
// the same rampage and the same return.
TEST_P(PortalTrip, MakesTheMonsterWhoSmashesDiesAndHandsBack) {
    const bool byCar = GetParam();
    waitUntil(
        "the warning", [&] { return onScreen("warningPanel"); }, 45);
    EXPECT_NEAR(world().clock().sceneTime(), 40, 0.1f);
    const Pose portal = world().findByName("Portal")->pose();
    // The offset is taken in the portal's own axes. On foot it is zero and he stands right in the
    // portal; by car he starts 12 m before it and 2.6 m to the side, which leaves the car a
    // run-up.
    hero().setPose({portal.position - portal.rotation * Vec3{byCar ? 2.6f : 0, 0, byCar ? 12 : 0}, portal.rotation});
    if (byCar) {
        parkBeside("RedCar");
        getIn();
        play("press Accelerate");
    }
    waitUntil(
        "the timeline", [] { return Hub::BrontarMode; }, 15);
    play("autoplay 1");
    waitUntil(
        "the monster", [] { return hub().BrontorMode->active(); }, 15);
    // In the car case Accelerate is still pressed from before the portal and has to be let go.
    game().fingers.releaseAll();
    EXPECT_FALSE(world().findByName("Portal") || hero().active());

    const Player_Controller& monster = *Player_Controller::instance;
    const std::uint64_t firstFrame = world().clock().frame();
    play("autoplay 25");
    EXPECT_GT(GamePlay_Handler::instance->currentBuildingCount, 2);
    EXPECT_EQ(PoliceAISpawner::instance->Target, &monster.object());
    // The bound falls by 0.01 a frame: after 1500 frames it is 99.5 - 15 = 84.5. Health below that
    // means that more than this drain was at work.
    EXPECT_LT(monster.HealthAmount, 99.5f - 0.01f * float(world().clock().frame() - firstFrame))
        << "shots add to the drain";
    EXPECT_GT(monster.HealthAmount, 40) << "and yet the rampage lasts";
    // A rampage has no video breaks: an empty fire button refills at once.
    play("pref FireBreathCount 0");
    // Takes out the entries written so far, so that the check below sees only what the tap on the
    // fire button causes.
    journal().take(Channel::Ads);
    tap("Player_Controller.FirePlay");
    EXPECT_EQ(textOf("powerText"), "3");
    EXPECT_FALSE(journal().mentions(Channel::Ads, "rewarded"));
    tap("MainControllerOpenWorld.DailoguePause", 10);
    tap("MainControllerOpenWorld.Resume_btn", 10);
    EXPECT_TRUE(hub().Map->active());

    waitUntil(
        "its death", [] { return !Hub::BrontarMode; }, 170);
    EXPECT_FALSE(hub().carControl || Hub::incar);
    waitUntilTouchable("PhonePick", 60);
    // Control comes back while he may still be in the air, so the walk is measured only after he
    // is down; otherwise his fall would count as distance.
    waitUntil(
        "the landing", [] { return hero().position().y < 2; }, 40);
    const Vec3 landed = hero().position();
    play("drag Stick 0 1\n wait 1.5");
    EXPECT_GT(distance(hero().position(), landed), 2);
    EXPECT_EQ(hub().TrafficMid->parent(), &hero());
}

INSTANTIATE_TEST_SUITE_P(OnFootAndByCar, PortalTrip, testing::Bool());

} // namespace
} // namespace brontar
