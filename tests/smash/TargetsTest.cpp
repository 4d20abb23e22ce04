// Buildings, props and the guns that shoot back.
#include "Arena.h"

#include "content/scenes/smash/Enemies.h"
#include "platform/kit/Launcher.h"
#include "platform/physics/Body.h"
#include "smash/citysmash/BulletActive.h"
#include "smash/citysmash/EnemyHandler.h"
#include "smash/citysmash/MovetoPlayer.h"

namespace brontar {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Targets : public Arena {
protected:
    Targets() {
        open();
        // As a turn button held down does, so that it stays where it is.
        walkingSpeed = std::exchange(monster->SpeedValues, 0);
    }
    /// Adds it as a scene would, and lets it start.
    template <class Add>
    auto& build(Add add) {
        // world.construct takes a callback, so the result comes out through this pointer. add has
        // to return a reference, hence the auto& at the callers: a plain auto would return a copy,
        // whose address cannot be taken.
        decltype(&add()) built = nullptr;
        world.construct([&] { built = &add(); });
        runFrames();
        return *built;
    }
    Building& addTower() {
        return build([&]() -> auto& { return smash::addBuilding(*root, art::BuildingKind::Tower, 0, {{0, 0, 60}}); });
    }
    Object& addTank(const std::function<void(EnemyHandler&)>& tune) {
        return build([&]() -> auto& {
            Object& tank = smash::addGun(*root, art::Armour::BattleTank, {{30, 0, 40}});
            // Tuned inside construct, before build runs any frame, so the gun starts with these
            // values.
            tune(*tank.get<EnemyHandler>());
            return tank;
        });
    }
    float walkingSpeed = 0;

    static int brokenParts(const Building& building) {
        return int(std::ranges::count_if(building.buildingParts, [](auto& part) { return part.brokenMesh->active(); }));
    }
};

TEST_F(Targets, ATowerComesDownInStagesAndItsDebrisAndPickupsAreClearedAway) {
    Building& tower = addTower();
    // Three blows of 10 bring the broken parts to 1, 2 and 4. The collider has to last until the
    // third, which fells the tower and pays its score.
    for (const int expected : {1, 2, 4}) {
        EXPECT_TRUE(tower.myCollider->enabled());
        tower.HandleUpdate(10, kForward);
        EXPECT_EQ(brokenParts(tower), expected);
    }
    EXPECT_FALSE(tower.myCollider->enabled());
    EXPECT_EQ(Globalscript::currentscore, tower.Score);
    EXPECT_THAT(world.all<MovetoPlayer>().size(), testing::AnyOf(2u, 3u));
    tower.HandleUpdate(10, kZero);
    EXPECT_EQ(Globalscript::currentscore, 2 * tower.Score) << "a blow on the fallen tower pays again";
    // A payout drops 2 or 3 pickups, so two of them give 4 to 6.
    EXPECT_THAT(world.all<MovetoPlayer>().size(), testing::AllOf(testing::Ge(4u), testing::Le(6u)));

    runUntil([&] { return tower.object().allInChildren<Body>().empty(); }, 15);
    EXPECT_THAT(world.all<MovetoPlayer>().size(), testing::Le(1u));
}

TEST_F(Targets, ShellsBreakPartsButNeverScore) {
    Building& tower = addTower();
    // 60 points of shelling, twice what fells the tower by blows, break the same four parts but
    // leave the collider on and the score at 0.
    for (int i = 0; i < 3; ++i) tower.TankHitHandleUpdate(20, kZero);
    EXPECT_EQ(brokenParts(tower), 4);
    EXPECT_TRUE(tower.myCollider->enabled());
    EXPECT_EQ(Globalscript::currentscore, 0);
}

TEST_F(Targets, RewardsFollowTheTwoDraws) {
    Building& house = addBuilding(1);
    struct Case {
        int first, second;
        float health;
        int charges;
    };
    // The order of the draws matters: 6 then 2 gives a charge, 2 then 6 nothing. After a 4, the
    // second draw decides the health gained.
    for (const Case& c : {Case{4, 6, 4, 0}, Case{4, 2, 3, 0}, Case{4, 5, 0, 0}, Case{6, 2, 0, 1}, Case{2, 6, 0, 0}}) {
        // Reset for each case, so that gains neither add up nor come near the limit of 100.
        monster->HealthAmount = 50;
        const int charges = monster->firebreathCount;
        house.RandomAnim(c.first, c.second);
        EXPECT_EQ(monster->HealthAmount, 50 + c.health) << c.first << ", " << c.second;
        EXPECT_EQ(monster->firebreathCount, charges + c.charges) << c.first << ", " << c.second;
    }
}

TEST_F(Targets, AGunEmptiesItsClipReloadsAndDoesNoHarmInTheCity) {
    addTank([](EnemyHandler& gun) {
        gun.shotsPerMinute = 120;
        gun.shotsInClip = 3;
        gun.reloadTime = 2;
        gun.bulletDamageHM1 = 5;
    });
    std::set<int> seen;
    std::vector<float> gaps;
    // A shot may stay in the world for a while, so a new one is told by an id not seen before.
    const auto anotherShot = [&] {
        return std::ranges::any_of(world.all<BulletActive>(),
                                   [&](auto& shot) { return !seen.contains(shot->object().id()); });
    };
    for (int i = 0; i < 4; ++i) {
        gaps.push_back(runUntil(anotherShot));
        for (const auto& shot : world.all<BulletActive>()) seen.insert(shot->object().id());
    }
    // 120 a minute is one every 0.5 seconds. The first comes at once, two more empty the clip of
    // 3, and the fourth waits out the 2 seconds of reloading.
    EXPECT_THAT(gaps,
                ElementsAre(testing::Lt(0.1f), FloatNear(0.5f, 0.05f), FloatNear(0.5f, 0.05f), FloatNear(2, 0.05f)));
    // Health also drains by the frame; 97 leaves room for that but not for a hit of 5.
    EXPECT_GT(monster->HealthAmount, 97);
}

TEST_F(Targets, InTheOpenWorldAHitCostsTwiceItsDamagePlusThree) {
    world.create("Hub").add<FakeOpenWorld>();
    addTank([](EnemyHandler& gun) { gun.bulletDamageHM1 = 5; });
    runUntil([&] { return monster->HealthAmount < 95; });
    // The 3 is added before doubling: 2 * (5 + 3) = 16. The tolerance covers the drain up to the
    // hit.
    EXPECT_NEAR(monster->HealthAmount, 100 - 16, 1.5f);
}

TEST_F(Targets, AGunWithAFlagClearRemovesItself) {
    addTank([](EnemyHandler& gun) { gun.activeHM1 = false; });
    EXPECT_FALSE(world.first<EnemyHandler>());
}

TEST_F(Targets, AHelicopterFiresAtItsRateFromAfarUntilTheMonsterWalksIntoIt) {
    Object& helicopter = build([&]() -> auto& { return smash::addHelicopter(*root, {{0, 20, 400}}); });
    int shots = 0;
    helicopter.getInChildren<kit::Launcher>()->fired.subscribe(helicopter, [&](Object&) { ++shots; });
    // Waiting for the first shot makes the next wait one whole interval.
    runUntil([&] { return shots > 0; });
    EXPECT_NEAR(runUntil([&] { return shots > 1; }), 2, 0.05f);

    helicopter.setPosition({0, 20, 50});
    monster->SpeedValues = walkingSpeed;
    runUntil([&] { return level->currentHeliCount == 1; });
    // The hit counts at once, while the helicopter may stay in the world for a time. Until it is
    // gone it must neither fire nor count again.
    const int shotsWhenHit = shots;
    runUntil([&] { return !world.findByTag(tags::kHeli); });
    EXPECT_EQ(shots, shotsWhenHit);
    EXPECT_EQ(level->currentHeliCount, 1);
}

} // namespace
} // namespace brontar
