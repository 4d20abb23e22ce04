/*
 * Runs one person, a camera and a crowd through a live world and checks where they end up. The
 * fixture lets the person settle at the origin on ground whose top is y 0. Tests then set inputs
 * or positions, run time and read state or values stored by event handlers.
 */
#include "platform/kit/Character.h"

#include "platform/kit/Fighter.h"
#include "platform/kit/OrbitCamera.h"
#include "platform/kit/Parachute.h"
#include "platform/kit/Pedestrians.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "support/WorldTest.h"

namespace brontar::kit {
namespace {

class CharacterTest : public WorldTest {
protected:
    CharacterTest() {
        solid({0, -1, 0}, Shape::box({400, 2, 400}));
        world.construct([this] {
            root = world.create("Person");
            root->add<Body>(80.0f);
            // The capsule is 1.4 high in all and centred 1.1 up, so it spans y 0.4 to 1.8: a 0.3
            // kerb passes beneath it, a 1.2 wall does not.
            root->add<Collider>(Shape::capsule(0.35f, 1.4f, kUp * 1.1f)).setFriction(0);
            person = root->add<Character>();
            fighter = root->add<Fighter>();
            parachute = root->add<Parachute>();
            parachute->canopy = root->create("Canopy");
        });
        runSeconds(0.2f);
    }

    Object& solid(Vec3 at, Shape shape) { return world.create("Solid", at).add<Collider>(std::move(shape)).object(); }

    Ref<Object> root;
    Ref<Character> person;
    Ref<Fighter> fighter;
    Ref<Parachute> parachute;
};

TEST_F(CharacterTest, ClimbsKerbsAndRampsButNotWalls) {
    struct Case {
        const char* what;
        Shape shape;
        bool climbs;
    };
    float lane = 0;
    for (const auto& [what, shape, climbs] :
         {Case{"kerb", Shape::standingBox({4, 0.3f, 12}), true}, Case{"ramp", Shape::ramp({4, 6, 12}), true},
          Case{"wall", Shape::standingBox({4, 1.2f, 12}), false}}) {
        // Lanes 10 apart keep earlier shapes out of the way. Each shape spans z 2 to 14, so z 8 is
        // its middle.
        solid({lane += 10, 0, 8}, shape);
        root->setPosition({lane, 0, 0});
        person->input.move = kForward;
        runSeconds(1.5f);
        EXPECT_EQ(root->position().z > 8, climbs) << what;
        EXPECT_EQ(root->position().y > 0.25f, climbs) << what;
        EXPECT_TRUE(person->grounded()) << what;
    }
}

TEST_F(CharacterTest, JumpsHisHeightAndNotAgainFromMidAir) {
    float highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // At frame 20 he is still in the air; a jump granted there would lift the peak above
        // jumpHeight.
        if (frame == 0 || frame == 20) person->jump();
        runFrames();
        highest = std::max(highest, root->position().y);
    }
    EXPECT_NEAR(highest, person->jumpHeight, 0.15f);
    EXPECT_TRUE(near(root->position(), kZero, 0.02f));
    EXPECT_FALSE(parachute->inFlight());
}

TEST_F(CharacterTest, HealsWhenLeftAloneButDiesForGood) {
    int deaths = 0;
    person->onDeath.add({"Count", [&deaths](float) { ++deaths; }});
    person->healingRate = 10;
    person->secondsBeforeHealing = 1;
    // Healing waits 1 s, so 70 still holds at 0.9 s; the missing 30 then take 3 s at 10 a second.
    strike(*root, {.damage = 30});
    runSeconds(0.9f);
    EXPECT_EQ(person->health(), 70);
    runSeconds(4);
    EXPECT_EQ(person->health(), 100);

    // Health goes 100, 40, 0 and stops there; the third blow falls on a dead man. The 3 s
    // afterwards outlast the healing delay.
    for (int blow = 0; blow < 3; ++blow) strike(*root, {.damage = 60});
    person->input.move = kForward;
    runSeconds(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(person->health(), 0);
    EXPECT_TRUE(near(root->position(), kZero, 0.02f));
}

TEST_F(CharacterTest, TheParachuteOpensByItselfAndNeverOnTheGround) {
    float openedAt = 0, impact = 0;
    parachute->opening.subscribe(*root, [&] { openedAt = root->position().y; });
    person->landed.subscribe(*root, [&](float speed) { impact = speed; });
    parachute->open();
    EXPECT_FALSE(parachute->isOpen());

    // Nothing calls open() from here on, so the fall itself must open the canopy.
    root->setPosition(kUp * 120.0f);
    runSeconds(12);
    EXPECT_NEAR(openedAt, parachute->openHeight, 1);
    EXPECT_NEAR(impact, parachute->underCanopy.sink, 0.1f);
    EXPECT_FALSE(parachute->inFlight() || parachute->canopy->active());
}

TEST_F(CharacterTest, APunchLandsOnTheNearestInReach) {
    std::vector<float> struck;
    // The nearest sphere is made second, so going by creation order would give 1.6 and fail.
    for (const float away : {1.6f, 1.0f, 6.0f})
        solid({0, 1, away}, Shape::sphere(0.3f))
            .add<DamageReceiver>()
            .struck.subscribe(*root, [&struck, away](const Blow&) { struck.push_back(away); });
    fighter->attackOnce();
    runSeconds(1);
    EXPECT_THAT(struck, testing::ElementsAre(1.0f));
}

TEST_F(CharacterTest, TheCameraStaysInFrontOfAWall) {
    Object& eye = world.create("Eye");
    eye.add<OrbitCamera>().target = person;
    runFrames(2);
    EXPECT_LT(eye.position().z, -4);
    // This wall fills z -3 to -2, between him and where the eye just was.
    solid({0, 0, -2.5f}, Shape::standingBox({20, 10, 1}));
    runFrames(2);
    EXPECT_GT(eye.position().z, -2);
}

TEST_F(CharacterTest, PedestriansKeepToTheirPavementFleeAndDieOnce) {
    auto& town = world.create("Town").add<Pedestrians>();
    town.pavements = {{Vec3{-40, 0, -40}, {-40, 0, 40}, {40, 0, 40}, {40, 0, -40}}};
    town.people = {{"Walker", [](Object& walker) { walker.add<Pedestrian>(); }}};
    town.centre = root;
    town.maxPedestrians = 4;
    int deaths = 0;
    town.dying.subscribe(town, [&deaths](Pedestrian&) { ++deaths; });
    runSeconds(40);
    ASSERT_EQ(town.crowd().size(), 4u);
    for (const auto& walker : town.crowd()) {
        // On every side of the square loop the larger coordinate is 40: (12, 0, 40) gives 40.
        const Vec3 place = glm::abs(walker->object().position());
        EXPECT_NEAR(std::max(place.x, place.z), 40, 1);
    }

    Object& first = town.crowd()[0]->object();
    const Vec3 danger = first.position() + first.forward() * 3.0f;
    town.alarm(danger);
    runSeconds(2);
    EXPECT_GT(distance(first.position(), danger), 8);
    for (int blow = 0; blow < 2; ++blow) strike(first, {.damage = 1});
    EXPECT_EQ(deaths, 1);

    // Still on the ground, which ends at 200, but 150 from the nearest pavement.
    root->setPosition({190, 0, 0});
    runSeconds(1);
    EXPECT_TRUE(town.crowd().empty());
}

} // namespace
} // namespace brontar::kit
