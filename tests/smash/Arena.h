// The smash monster on empty ground, facing z from the origin, with a level controller and its display.
#pragma once

#include "support/WorldTest.h"

#include "content/scenes/smash/Destructibles.h"
#include "content/scenes/smash/FollowCamera.h"
#include "content/scenes/smash/Hud.h"
#include "content/scenes/smash/Monster.h"
#include "content/widgets/Widgets.h"
#include "frame/Globalscript.h"
#include "frame/Layers.h"
#include "frame/SharedKeys.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Preferences.h"
#include "smash/monster/Hosts.h"
#include "smash/monster/PlayerUserInput.h"
#include "smash/monster/Tags.h"

namespace brontar {

// Stands in for the open world and notes the reports in order, so that a test can compare the
// whole sequence. Waking makes it the current host, so a test that expects "arrived" adds it
// before open().
class FakeOpenWorld : public OpenWorldHost {
public:
    std::vector<std::string> reports;
    bool monsterMode = true;

    void onWake() override { current = this; }
    void monsterArrived(Object&) override { reports.push_back("arrived"); }
    void monsterLeft() override { reports.push_back("left"); }
    void monsterAttacked() override { reports.push_back("attacked"); }
    void wreckParkedCar(Object& car) override {
        reports.push_back("wrecked");
        car.destroy();
    }
    void monsterDied() override { reports.push_back("died"); }
    bool monsterModeActive() const override { return monsterMode; }
};

class Arena : public WorldTest {
protected:
    /// The runner's side has no level controller. On the city's, the targets are those of the last level.
    void open(int mode = kCitySmashMode, float monsterHeight = smash::kMonsterHeight) {
        world.use<Preferences>().setInt(keys::kScaleMode, mode);
        Globalscript::currentlevel = kCityLevelCount;
        smash::separateLayers(world);
        world.construct([&] {
            root = world.create("Arena");
            monster = smash::addMonster(*root, {}, monsterHeight).controller;
            input = monster->object().get<PlayerUserInput>();
            smash::addFollowCamera(*root, *monster, smash::kMonsterHeight, 400);
            // The block is 10 high and its place is 10 down, so the top of the ground is at height
            // 0.
            addBlock(tags::kTerrain, -kUp * 10.0f, {2000, 10, 2000}).setLayer(layers::kGround);
            // In the runner, level stays empty, so a test there must not reach for it.
            if (mode == kRunnerMode) return;
            level = smash::addLevelController(root->create("Level"), *monster);
            smash::addHud(widgets::screen(*root, "Hud"), *level, *monster);
        });
        // Two frames have already run when open() returns and a test adds its own blocks.
        runFrames(2);
    }

    Object& addBlock(const char* tag, Vec3 place, Vec3 size) {
        Object& block = root->create(tag, place);
        block.tag = tag;
        block.add<Collider>(Shape::standingBox(size));
        return block;
    }

    /// A bare one, 20 units each way.
    Building& addBuilding(float hitPoints, Vec3 place = {0, 0, 25}, bool gas = false) {
        // The one argument sets both the tag and the Gas flag, which keeps the two in step. At the
        // default place the near face is at z 15, as 25 is the middle.
        Building& building = addBlock(gas ? tags::kGasStation : tags::kBuilding, place, Vec3(20)).add<Building>();
        building.hitPoints = hitPoints;
        building.Gas = gas;
        return building;
    }

    /// Gives the scaled seconds it took, and fails the test if it does not come.
    float runUntil(const std::function<bool()>& done, float limitSeconds = 10) {
        // The limit is in the world's own time, so it is never reached while the time scale is 0.
        // done is asked once more after the loop, so it has to stay true once it has come true.
        const float start = world.clock().time();
        while (!done() && world.clock().time() - start < limitSeconds) runFrames();
        EXPECT_TRUE(done());
        return world.clock().time() - start;
    }

    Vec3 place() const { return monster->object().position(); }

    Ref<Object> root;
    Ref<Player_Controller> monster;
    Ref<PlayerUserInput> input;
    Ref<GamePlay_Handler> level;
};

} // namespace brontar
