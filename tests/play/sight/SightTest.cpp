// In every mode the camera sees the player: whatever is put between them opens up.
#include "platform/render/Sight.h"
#include "maplevels/monster/Enemies.h"
#include "maplevels/monster/LandingsPlatform.h"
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

/// What `look` says, first as the camera would draw without a clearance before the lens, then as it does.
template <class Look>
std::pair<float, float> withoutAndWithClearance(Camera& camera, Look look) {
    const float clearance = std::exchange(camera.lensClearance, 0.0f);
    const float without = look();
    camera.lensClearance = clearance;
    return {without, look()};
}

/// Ahead of the lens by `ahead` metres, `aside` to its right and `above` it.
Vec3 byTheLens(const Camera& camera, float ahead, float aside, float above) {
    const Object& eye = camera.object();
    return eye.position() + normalized(flat(eye.forward())) * ahead + eye.right() * aside + kUp * above;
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

class MapSight : public PlayTest {
protected:
    /// As `sight` reports it for the camera that follows the player.
    float nearLens() { return play("sight")["cameras"].at(0)["nearLens"].get<float>(); }
};

TEST_F(MapSight, AnAirDroppedVehicleFallingPastTheLensFadesAway) {
    play("start map 7 hard1");
    Ref<Object> dropped;
    for (int step = 0; step < 240 && !dropped; ++step) {
        play("autoplay 0.5");
        world().forEachActive([&](Object& each) {
            if (each.get<maplevels::Enemies>() && each.getInChildren<maplevels::LandingsPlatform>()) dropped = each;
        });
    }
    ASSERT_TRUE(dropped) << "nothing came by air";
    Camera& camera = const_cast<Camera&>(view(world()));
    // Its canopy at the height of the lens, beside the line towards the monster.
    putAt(*dropped, byTheLens(camera, 2.5f, 1.2f, -1.0f));
    const auto [without, with] = withoutAndWithClearance(camera, [&] { return nearLens(); });
    EXPECT_GT(without, 0.05f);
    EXPECT_LT(with, 0.01f);
}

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
    float nearLens() { return play("sight")["cameras"].at(0)["nearLens"].get<float>(); }
    void expectClearSight(Object& thing) {
        const Camera& camera = view(world());
        putInTheWay(thing, camera);
        EXPECT_THAT(namesOf(hidersOf(camera)), testing::IsEmpty()) << "with " << thing.name << " in the way";
    }
    /// Of those with a broad crown, not a poplar's.
    Object& nearestTree() {
        constexpr float kBroadCrown = 4;
        Ref<Object> tree;
        const Vec3 from = hub().controlled().position();
        world().forEachActive([&](Object& each) {
            if (each.name != "Tree" || each.getInChildren<Model>()->bounds().size().x < kBroadCrown) return;
            if (!tree || distance(each.position(), from) < distance(tree->position(), from)) tree = each;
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

TEST_F(OpenWorldSight, OnFootATreeBesideTheLensFadesAwayCrownAndTrunk) {
    goToOpenGround();
    pass(1);
    Camera& camera = const_cast<Camera&>(view(world()));
    Object& tree = nearestTree();
    // Its trunk beside the path to the hero, its crown over the lens.
    const Vec3 trunk = byTheLens(camera, 4.6f, -1.9f, 0);
    tree.setPosition({trunk.x, hero().position().y, trunk.z});
    const auto [without, with] = withoutAndWithClearance(camera, [&] { return nearLens(); });
    EXPECT_GT(without, 0.05f);
    EXPECT_LT(with, 0.01f);
}

} // namespace
} // namespace brontar
