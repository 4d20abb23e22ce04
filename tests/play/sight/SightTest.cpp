// In every mode the camera sees the player: whatever is put between them opens up.
#include "platform/render/Sight.h"
#include "maplevels/monster/Enemies.h"
#include "platform/render/Bounds.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

/// The camera that draws the screen and keeps a subject in view.
const Camera& view(World& world) {
    for (const Camera* camera : world.use<Renderer>().stage().cameras)
        if (!camera->target && camera->subject) return *camera;
    throw std::runtime_error("no camera follows the player");
}

/// Moves the thing so that the middle of its models stands there.
void putAt(Object& thing, Vec3 place) {
    Bounds box;
    for (const Ref<Model>& model : thing.allInChildren<Model>()) box.include(model->bounds());
    thing.setPosition(thing.position() + place - box.centre());
}

/// Halfway between the camera and its subject.
void putInTheWay(Object& thing, const Camera& camera) {
    putAt(thing, (camera.object().position() + camera.subject->position() + camera.subjectOffset) / 2.0f);
}

std::vector<std::string> namesOf(const std::vector<const Model*>& models) {
    std::vector<std::string> names;
    for (const Model* model : models) names.push_back(model->object().root().name + "/" + model->object().name);
    return names;
}

struct Case {
    const char* start;
    /// What is put in the way, found by a component or a name, once the mode is under way.
    std::function<Ref<Object>(World&)> thing;
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.start; }

class SmashSight : public PlayTest, public testing::WithParamInterface<Case> {};

TEST_P(SmashSight, WhatStandsBetweenTheCameraAndTheMonsterOpensUp) {
    play(GetParam().start);
    Ref<Object> thing;
    for (int step = 0; step < 240 && !thing; ++step) {
        play("autoplay 0.5");
        thing = GetParam().thing(world());
    }
    ASSERT_TRUE(thing) << "nothing to put in the way";
    const auto hiders = [&] { return play("sight")["cameras"].at(0)["hiders"]; };
    EXPECT_THAT(hiders(), testing::IsEmpty()) << "before";
    putInTheWay(*thing, view(world()));
    EXPECT_THAT(hiders(), testing::IsEmpty()) << "with " << thing->name << " in the way";
}

Ref<Object> first(World& world, const char* name) { return world.findByName(name); }

INSTANTIATE_TEST_SUITE_P(, SmashSight,
                         testing::Values(Case{"start city 20", [](World& world) { return first(world, "Helicopter"); }},
                                         // The army comes by air once the tasks are done.
                                         Case{"start map 7 hard1",
                                              [](World& world) {
                                                  const auto apc = world.first<maplevels::Enemies>();
                                                  return apc ? Ref<Object>(apc->object()) : nullptr;
                                              }},
                                         Case{"start runner 3", [](World& world) {
                                                  const auto trigger = first(world, "CarFly");
                                                  return trigger ? Ref<Object>(trigger->parent()) : nullptr;
                                              }}));

class OpenWorldSight : public OpenWorldTest {
protected:
    void expectClearSight(Object& thing) {
        const Camera& camera = view(world());
        putInTheWay(thing, camera);
        EXPECT_THAT(namesOf(hidersOf(camera)), testing::IsEmpty()) << "with " << thing.name << " in the way";
    }
    Object& nearestTree() {
        Ref<Object> tree;
        const Vec3 from = hub().controlled().position();
        world().forEachActive([&](Object& each) {
            if (each.name == "Tree" && (!tree || distance(each.position(), from) < distance(tree->position(), from)))
                tree = each;
        });
        return *tree;
    }
};

TEST_F(OpenWorldSight, OnFootACarInTheWayOpensUp) {
    goToOpenGround();
    pass(1);
    expectClearSight(parkBeside("RedCar"));
}

TEST_F(OpenWorldSight, EveryVehicleSeesPastATreeAndOneBesideTheLensFillsNoSideOfThePicture) {
    goToOpenGround();
    for (const char* vehicle : {"GreenCar", "Tank01", "Heli01"}) {
        parkBeside(vehicle);
        getIn();
        pass(1);
        Object& tree = nearestTree();
        expectClearSight(tree);
        const Object& eye = view(world()).object();
        putAt(tree, eye.position() + eye.forward() * 3.0f - eye.right() * 2.5f);
        EXPECT_LT(shareCoveredNearerThanSubject(view(world())), 0.05f) << vehicle;
        getOut();
    }
}

} // namespace
} // namespace brontar
