/*
 * Plays out police patrols around a suspect: cars are spawned at points, pull up and let out
 * officers who aim, shoot and die. The spawner keeps the officers, the last car and a count of
 * places taken, and most tests check that these stay in step with what exists in the world. The
 * fixture sets the spawner up so that the first car is due at once. Later cars follow by the
 * delay, which is why run times are chosen around multiples of 20 s.
 */
#include "content/scenes/openworld/police/Fighters.h"
#include "openworld/Tags.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceAISpawner.h"
#include "openworld/police/PoliceCar.h"
#include "openworld/police/PoliceManAI.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/police/SirenManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/kit/DamageReceiver.h"
#include "platform/kit/Projectile.h"
#include "platform/physics/Collider.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

class PatrolTest : public WorldTest {
protected:
    PatrolTest() {
        world.create("Ground").add<Collider>(Shape::box({700, 2, 700}, -kUp));
        spawner.Gangster = suspect;
        spawner.RobotAIPrefab = {openworld::policeCar()};
        spawner.SpawnDelay = 20;
        // The elapsed time starts at the full delay, so the first car does not wait 20 s.
        spawner.time = 20;
        // The order matters: with the suspect at 0 the point at 70 is taken, although 60 is nearer
        // but comes later in the list.
        for (float x : {10.0f, 70.0f, 60.0f, 330.0f})
            spawner.SpawnPoints.emplace_back(world.create("Point", {x, 0, 0}));
    }

    PoliceManAI& awaitOfficer() {
        // Waits up to 50 s for a living officer at the head of the list. If none came, at(0)
        // throws and the test fails there instead of using a bad reference.
        for (int i = 0; i < 50 && (spawner.PoliceManAIs.empty() || !spawner.PoliceManAIs[0]->live()); ++i)
            runSeconds(1);
        return *spawner.PoliceManAIs.at(0);
    }

    Object& suspect = world.create("Suspect");
    PoliceAISpawner& spawner = world.create("Spawner").add<PoliceAISpawner>();
};

TEST_F(PatrolTest, ACarLeftBehindIsReplacedNearTheTarget) {
    runFrames(3);
    const Ref<Object> first = spawner.LastSpawnedAI;
    EXPECT_NEAR(first->position().x, 70, 0.5f) << "the first point that qualifies";

    // The car at 70 is now 200 behind, and the point at 330 is 60 away.
    suspect.setPosition({270, 0, 0});
    runFrames(2);
    EXPECT_FALSE(first);
    EXPECT_NEAR(spawner.LastSpawnedAI->position().x, 330, 0.5f);
    // Still one, since the new car takes over the place of the destroyed one.
    EXPECT_EQ(spawner.count, 1);
    EXPECT_TRUE(journal.mentions(Channel::Log, "u) — destroying and respawning near player."));
}

TEST_F(PatrolTest, ATargetOutOfReachNeitherChurnsNorGathersCars) {
    suspect.setPosition({0, 60, 0});
    // Time for several delays of 20 s, yet the cars stop at the limit, though none can reach a
    // suspect 60 up.
    runSeconds(130);
    EXPECT_EQ(int(world.all<PoliceCar>().size()), spawner.drivingLimit);

    const Ref<Object> car = spawner.PoliceCarAIs.at(0)->object();
    suspect.setPosition({0, 400, 0});
    runSeconds(1);
    // Height alone must not count as being left behind: the suspect is 400 up and the car stays.
    EXPECT_TRUE(car);
}

TEST_F(PatrolTest, NoCarIsSentDuringAMissionSinceOneThatPulledUpOnTheCourseWouldBlockIt) {
    MainControllerOpenWorld::inMission = true;
    runSeconds(45);
    EXPECT_FALSE(spawner.LastSpawnedAI);
    // The flag is static and outlives the test's world, so it must be false again before other
    // tests run.
    MainControllerOpenWorld::inMission = false;
    runSeconds(25);
    EXPECT_TRUE(spawner.LastSpawnedAI);
}

TEST_F(PatrolTest, SingleModeNeverHasTwoCars) {
    spawner.SpawnSingle = true;
    suspect.setPosition({0, 60, 0});
    // More than three delays, in which a second car would have come if single mode let it.
    runSeconds(70);
    ASSERT_EQ(world.all<PoliceCar>().size(), 1u);
    spawner.LastSpawnedAI->setActive(false);
    // The delay runs anew from the loss of the car: none after 19 s, one after 21 s.
    runSeconds(19);
    EXPECT_TRUE(world.all<PoliceCar>().empty());
    runSeconds(2);
    EXPECT_EQ(world.all<PoliceCar>().size(), 1u);
}

TEST_F(PatrolTest, AnOfficerFreesHisPlaceOnceHoweverHeDies) {
    const auto touch = [&](const char* tag) {
        // The tag is copied because the returned function is called after the outer one has ended
        // and its parameter is gone.
        return [&, tag](Object& officer) {
            Object& thing = world.create("Thing", officer.position() + Vec3(0, 1, -2));
            thing.tag = tag;
            thing.add<kit::Projectile>();
        };
    };
    const std::pair<const char*, std::function<void(Object&)>> deaths[]{
        {"shot", touch(tags::kBullet)},
        {"run over", touch(tags::kDrivenVehicle)},
        {"blown up", [](Object& officer) { officer.setActive(false); }},
        {"destroyed", [](Object& officer) { officer.destroy(); }}};
    for (const auto& [how, kill] : deaths) {
        SCOPED_TRACE(how);
        // Makes one car due at once and puts the next 1000 s off, so no second car can disturb the
        // count in this round.
        spawner.time = spawner.SpawnDelay = 1000;
        const Ref<Object> officer = awaitOfficer().object();
        EXPECT_EQ(spawner.count, 1);
        kill(*officer);
        runSeconds(6.5f);
        EXPECT_FALSE(officer);
        EXPECT_TRUE(spawner.PoliceManAIs.empty());
        // Zero means that the place was freed once: a second release would take the count below
        // it.
        EXPECT_EQ(spawner.count, 0);
        // The officer's car stays behind after his death and would otherwise still be there in the
        // next round.
        for (const auto& parked : world.allWithTag(tags::kPoliceCar)) parked->destroy();
    }
}

TEST_F(PatrolTest, OnlyABulletOrADrivenCarFellsAnOfficerAndHisFallCountsNoKill) {
    const PoliceManager& wanted = world.create("Wanted").add<PoliceManager>();
    const auto touch = [&](const char* tag) {
        return [&, tag](Object& officer) {
            Object& thing = world.create("Thing", officer.position() + Vec3(0, 1, -2));
            thing.tag = tag;
            thing.add<kit::Projectile>();
        };
    };
    // The last value says whether the officer must fall. The kill count stays at 0 in all four
    // cases, also where he dies.
    const std::tuple<const char*, std::function<void(Object&)>, bool> hits[]{
        {"shot", touch(tags::kBullet), true},
        {"run over", touch(tags::kDrivenVehicle), true},
        {"punched", [&](Object& officer) { kit::strike(officer, {.damage = 1, .attacker = suspect}); }, false},
        {"caught in a blast",
         [&](Object& officer) {
             kit::explode(world, {officer.position(), 5, 100, 9, suspect});
         },
         false}};
    for (const auto& [how, hit, fells] : hits) {
        SCOPED_TRACE(how);
        spawner.time = spawner.SpawnDelay = 1000;
        PoliceManAI& officer = awaitOfficer();
        hit(officer.object());
        runFrames(5);
        EXPECT_EQ(officer.dead(), fells);
        EXPECT_EQ(wanted.killCount, 0);
        officer.object().destroy();
        // Lets the destruction take effect before the next round asks for the first officer in the
        // list.
        runFrames(2);
        for (const auto& parked : world.allWithTag(tags::kPoliceCar)) parked->destroy();
    }
}

TEST_F(PatrolTest, AnOfficerAimsAtTheTargetWithTheOffsetHeWokeWith) {
    // A tall target, whose middle is far above the offset.
    suspect.add<Collider>(Shape::box({4, 20, 4}, kUp * 10.0f)).setTrigger(true);
    PoliceManAI& officer = awaitOfficer();
    // Steps frame by frame, so the aim below is measured at the moment he starts to shoot.
    for (int i = 0; i < 500 && !officer.shoot; ++i) runFrames(1);
    ASSERT_TRUE(officer.shoot);
    EXPECT_TRUE(near(officer.TargetOffsetToUse, officer.TargetOffset));
    const Object& gun = *officer.GunsLists.at(officer.CurrentWeapon);
    // The line runs from the gun to the suspect's position plus the offset. Aiming at the middle
    // of the box, 10 up, would miss it.
    const Vec3 aim = suspect.position() + officer.TargetOffset - gun.position();
    // A cosine of 0.999 allows about 2.6 degrees.
    EXPECT_GT(dot(gun.forward(), normalized(aim)), 0.999f);
}

TEST_F(PatrolTest, OnlyTheNearestSirenIsHeardAndATieGoesToTheOlderCar) {
    // No patrol car may join in, as its siren could be the nearest.
    spawner.setEnabled(false);
    SirenManager& dispatch = world.create("Dispatch").add<SirenManager>();
    dispatch.playerTransform = suspect;
    const auto sirenAt = [&](float x) {
        Object& car = world.create("Car", {x, 0, 0});
        return car.add<Car>().audioSource = car.add<SoundSource>();
    };
    // The one that has pulled up and fallen silent is the nearest all the same.
    const auto parked = sirenAt(5), nearer = sirenAt(20), farther = sirenAt(-40);
    parked->setEnabled(false);
    runFrames(2);
    EXPECT_FALSE(parked->mute);
    EXPECT_TRUE(nearer->mute);
    EXPECT_TRUE(farther->mute);
    parked->object().destroy();
    runFrames(2);
    // With the car at 5 gone, 20 beats 40, whichever side the cars are on.
    EXPECT_FALSE(nearer->mute);
    EXPECT_TRUE(farther->mute);

    // Both must go, or the one at 20 would still win over the pair at 30.
    nearer->object().destroy();
    farther->object().destroy();
    const auto older = sirenAt(30), younger = sirenAt(-30);
    runFrames(1);
    // Listed the other way round, so that the order of the list cannot settle it.
    dispatch.carAudioSources = {younger, older};
    runFrames(1);
    EXPECT_FALSE(older->mute);
    EXPECT_TRUE(younger->mute);
}

} // namespace
} // namespace brontar
