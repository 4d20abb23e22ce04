/*
 * Raises the wanted level by kills, points or direct calls and checks who comes after the player,
 * how they hurt him and how they fall. The Police fixture switches the regular enemy spawner off,
 * so enemies appear only where a test calls ForceRespawn. The await helpers run the game until a
 * police car or a live officer exists, and expectAllToChase then compares every pursuer's target
 * with what the player controls. Singletons such as PoliceManager::instance belong to the running
 * world, so they are read after SetUp has started it.
 */
#include "openworld/Tags.h"
#include "openworld/combat/EnemyAI.h"
#include "openworld/combat/EnemySpawner.h"
#include "openworld/police/PoliceAISpawner.h"
#include "openworld/police/PoliceCar.h"
#include "openworld/police/PoliceManAI.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/police/WantedStarsManager.h"
#include "platform/kit/Character.h"
#include "platform/kit/Fighter.h"
#include "platform/ui/Text.h"
#include "smash/monster/Player_Controller.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

namespace layout = openworld::layout;

class Police : public OpenWorldTest {
protected:
    void SetUp() override {
        // Has to come first: the hub and the spawner touched below exist only once the world is
        // running.
        OpenWorldTest::SetUp();
        hub().Target_AdTime = 1e6f;
        EnemySpawner::Instance->setEnabled(false);
    }

    static PoliceManager& manager() { return *PoliceManager::instance; }
    // Raises the level step by step and never lowers it, so asking for 4 stars after 3 adds just
    // one.
    static void earnStars(int stars) {
        while (manager().wantedLevel < stars) manager().IncreaseWantedLevel();
    }
    static bool onARoad(Vec3 point) {
        const Vec3 offset = point - layout::gridPoint(0, 0);
        // The distance to the nearest road line, on either side. Were the pitch 100, a point at
        // 197 would give a remainder of -3 and so 3.
        const auto fromMiddle = [](float metres) { return std::abs(std::remainder(metres, layout::kPitch)); };
        // Being near a line in one direction is enough, since roads run both ways. Half a unit
        // beyond the kerb is tolerated.
        return std::min(fromMiddle(offset.x), fromMiddle(offset.z)) < layout::kRoadWidth / 2 + 0.5f;
    }
    Object& awaitCar() {
        waitUntil(
            "a police car", [&] { return bool(world().findByTag(tags::kPoliceCar)); }, 5);
        return *world().findByTag(tags::kPoliceCar);
    }
    PoliceManAI& awaitOfficer() {
        // An officer can exist before he is live, so both are awaited; callers may use him at
        // once.
        waitUntil(
            "an officer", [] { return PoliceManAI::instance && PoliceManAI::instance->live(); }, 40);
        return *PoliceManAI::instance;
    }
    void expectAllToChase(const Object& quarry) {
        for (const auto& spawner : world().all<PoliceAISpawner>()) {
            EXPECT_EQ(spawner->Target, &quarry);
            for (const auto& car : spawner->PoliceCarAIs) EXPECT_EQ(car->Target, &quarry);
        }
        // Officers not yet live or already dead are passed over, as they need not have a current
        // target.
        for (const auto& officer : world().all<PoliceManAI>())
            if (officer->live() && !officer->dead()) {
                EXPECT_EQ(officer->Target, &quarry);
            }
    }
    static float health() { return hero().get<kit::Character>()->health(); }
    /// Turns to the foe and holds the button down.
    void fight(const Object& foe, const std::function<bool()>& won) {
        auto& fighter = *hero().get<kit::Fighter>();
        // Takes the first weapon in the fighter's list directly, without a pickup or a slot.
        fighter.equip(fighter.items.begin()->first);
        hero().setRotation(facing(flat(foe.position() - hero().position())));
        hub().Auto_behindCam_on();
        play("wait 1\npress Fight");
        waitUntil("victory", won, 8);
        play("release Fight");
    }
    void becomeTheMonster() {
        waitUntil(
            "the portal", [&] { return bool(world().findByName("Portal")); }, 60);
        hero().setPosition(layout::portal().position);
        waitUntil("the monster", [] { return hub().BrontorMode->active(); });
        pass(0.1);
    }
};

TEST_F(Police, FourKillsBringAStarAndACarThatComesByRoad) {
    goToOpenGround();
    parkBeside("RedCar");
    getIn();
    const Object& car = hub().controlled();
    for (int kills = 0; kills < 4; ++kills) {
        // Checked before every kill, the fourth included, so three kills must leave the level at
        // 0.
        EXPECT_EQ(manager().wantedLevel, 0);
        const Object& victim = park("GreenCar", {car.position() + car.forward() * 25.0f});
        play("press Fire");
        waitUntil(
            "a wreck", [&] { return !victim.active(); }, 10);
        play("release Fire\nwait 0.5");
    }
    getOut();
    EXPECT_TRUE(manager().stars[0]->active() && !manager().stars[1]->active());
    EXPECT_EQ(textOf("TargetTxt"), "80 / 600");

    hero().setPosition(layout::gridPoint(7, 9.5f) + kRight * 8.0f + kUp * 0.2f);
    pass(0.1);
    const Object& patrol = awaitCar();
    int frames = 0, offRoad = 0;
    waitUntil("its arrival", [&] {
        ++frames;
        // Each frame off the road adds one. The wait ends when the car loses its PoliceCar part,
        // which is how its arrival shows.
        offRoad += !onARoad(patrol.position());
        return !patrol.get<PoliceCar>();
    });
    // In 300 frames up to 29 may be off the road, which leaves room for cut corners. Whole-number
    // division also makes a run of under ten frames fail.
    EXPECT_LT(offRoad, frames / 10);
    EXPECT_LT(distance(patrol.position(), hero().position()), 25);
}

TEST_F(Police, AnOfficerHurtsThePlayerAndCanBeShot) {
    earnStars(1);
    const Ref<PoliceManAI> officer = awaitOfficer();
    waitUntil(
        "a wound", [] { return health() < 100; }, 15);
    fight(officer->object(), [&] { return officer->dead(); });
    EXPECT_EQ(manager().killCount, 0) << "an officer's fall is no kill";
    pass(6.1);
    // The reference turns empty once the fallen officer has been removed, a little over 6 seconds
    // after his death.
    EXPECT_FALSE(officer);
}

TEST_F(Police, EnemiesHurtThePlayerSlowlyAndCanBeShot) {
    EnemySpawner::Instance->ForceRespawn();
    pass(2);
    EXPECT_EQ(health(), 100) << "they give him a moment";
    pass(15);
    // After 17 seconds in all he must be wounded but still above 65, which bounds the damage on
    // both sides.
    EXPECT_THAT(health(), testing::AllOf(testing::Lt(100), testing::Gt(65)));
    // Loops over a copy, because the spawner's own list may change as the enemies fall.
    for (const auto& enemy : std::vector(EnemySpawner::Instance->activeEnemies)) {
        // Where the camera looks at him already, since an armed hero turns to where it looks.
        const Vec3 view = normalized(flat(hub().PlayerCamera->forward()));
        // Six units back along the view, so the enemy stands straight ahead and neither he nor the
        // camera has to swing round.
        hero().setPosition(enemy->position() - view * 6.0f);
        fight(*enemy, [&] { return enemy->get<EnemyAI>()->dead(); });
    }
    EXPECT_EQ(textOf("Kill_Count"), "2");
}

TEST_F(Police, PointsAloneCallThemOut) {
    // 118 points bring nobody within 5 seconds; the 119th does, without a single kill.
    WantedStarsManager::instance->AddWantedValue(118);
    pass(5);
    EXPECT_FALSE(world().findByTag(tags::kPoliceCar));
    WantedStarsManager::instance->AddWantedValue(1);
    awaitCar();
}

TEST_F(Police, ReachThePlayerAtEveryPlace) {
    earnStars(1);
    for (int place = 0; place < layout::kPlaceCount; ++place) {
        SCOPED_TRACE(place);
        hero().setPose(layout::arrival(layout::Place(place)));
        pass(0.1);
        PoliceAISpawner::instance->time = 100;
        // He is removed before the next place, or awaitOfficer would be content with the one from
        // the last place.
        awaitOfficer().Die();
        pass(6.1);
    }
}

TEST_F(Police, FollowThePlayerIntoACarAndAHelicopter) {
    goToOpenGround();
    earnStars(3);
    awaitOfficer();
    for (const char* name : {"RedCar", "Heli01"}) {
        SCOPED_TRACE(name);
        Object& parked = parkBeside(name);
        getIn();
        // If he had not got in, both checks below would compare with himself and prove nothing
        // about the vehicle.
        ASSERT_NE(&hub().controlled(), &hero());
        expectAllToChase(hub().controlled());
        getOut();
        expectAllToChase(hero());
        parked.destroy();
    }
}

TEST_F(Police, SendTheRobotAgainstTheMonsterAtTheFourthStar) {
    becomeTheMonster();
    earnStars(3);
    EXPECT_FALSE(manager().RobotAi->active());
    // Noted before the fourth star, to show that the robot is not moved when it is switched on.
    const Vec3 standing = manager().RobotAi->position();
    earnStars(4);
    play("frames 2");
    EXPECT_LT(distance(manager().RobotAi->position(), standing), 1) << "it is switched on where it stands";
    Object& monster = Player_Controller::instance->object();
    bool struck = false;
    // Other attackers may strike as well. The flag is or-ed, so once the robot has hit, a later
    // blow from someone else does not clear it.
    monster.get<kit::DamageReceiver>()->struck.subscribe(
        monster, [&](const kit::Blow& blow) { struck |= blow.attacker == manager().RobotAi; });
    waitUntil("the robot's first hit", [&] { return struck; });
    expectAllToChase(monster);

    // The monster is taken far away, and the robot may cover less than 20 in the next second, so
    // it has to walk and is not carried along.
    monster.setPosition(layout::on(layout::kAirport, -120, 40).position);
    const Vec3 left = manager().RobotAi->position();
    pass(1);
    EXPECT_LT(distance(manager().RobotAi->position(), left), 20) << "it is not brought after him";

    manager().RobotAi->setPosition(monster.position() + monster.forward() * 6.0f);
    pass(1);
    EXPECT_FALSE(manager().RobotAi->active()) << "the monster's touch wrecks it";
}

TEST_F(Police, KeepTheRobotBackFromAPlayerOnFoot) {
    earnStars(5);
    // Even five stars are not enough by themselves: the robot comes out only against the monster.
    EXPECT_FALSE(manager().RobotAi->active());
}

TEST_F(Police, AnEnemyWhoIsRunOverIsCountedAndRemoved) {
    goToOpenGround();
    parkBeside("RedCar");
    getIn();
    // Set before the respawn, so that exactly one enemy appears and the count below can only be
    // his.
    EnemySpawner::Instance->maxActiveEnemies = 1;
    EnemySpawner::Instance->ForceRespawn();
    const Ref<Object> enemy = EnemySpawner::Instance->activeEnemies.at(0);
    enemy->setPosition(hub().controlled().position() + hub().controlled().forward() * 12.0f);
    play("press Accelerate\nwait 3\nrelease Accelerate");
    EXPECT_EQ(textOf("Kill_Count"), "1");
    EXPECT_THAT(hub().Inst_Count->text, testing::StartsWith("Elimninated"));
    pass(4);
    EXPECT_FALSE(enemy);
}

} // namespace
} // namespace brontar
