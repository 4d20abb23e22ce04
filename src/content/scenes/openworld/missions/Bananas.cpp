#include "content/scenes/openworld/missions/Bananas.h"

#include "content/art/Pickups.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/missions/BananaSpawner.h"
#include "openworld/missions/banana_trigger.h"
#include "platform/physics/Collider.h"

namespace brontar::openworld {
namespace {

using namespace widgets;

void makeCollectable(Object& banana, Shape reach) {
    banana.tag = tags::kBanana;
    banana.setLayer(layers::kPickups).add<Collider>(std::move(reach)).setTrigger(true);
}

void buildIdleBanana(Object& root) {
    makeCollectable(root, Shape::sphere(0.5f));
    // The spawner lays its copies on their backs, and this stands the model up again.
    art::placePickup(root, art::Pickup::Banana, {kForward * -0.15f, fromEuler(90, 0, 0)}, 0.6f);
}

BananaSpawner::DebugPanel addDebugPanel(Handles& handles) {
    BananaSpawner::DebugPanel panel;
    Object& box = plate(handles.curtains, "BananaDebug", at(kTopLeft, {10, -10}, {300, 180}));
    box.setActive(false);
    panel.root = box;
    label(box, "Title", at(kTop, {0, -3}, {290, 20}), "Banana Spawner", 16);
    for (std::size_t row = 0; row < panel.rows.size(); ++row)
        panel.rows[row] = label(box, "Row", at(kTopLeft, {5, -25 - 20 * float(row)}, {290, 20}), "", 16, kMidLeft);
    panel.bar = patch(box, "Bar", at(kTopLeft, {5, -105}, {200, 10}), kYellow);
    return panel;
}

} // namespace

Object& addCourseBanana(Object& parent, Pose pose, float roadWidth) {
    Object& banana = parent.create("Banana").setLocalPose(pose);
    makeCollectable(banana, Shape::standingBox({roadWidth, 4, 1}));
    art::placePickup(banana, art::Pickup::Banana, {kUp * 0.5f}, 2.4f);
    return banana;
}

void addIdleBananas(Handles& handles) {
    auto& spawner = handles.scene.create("BananaSpawner").add<BananaSpawner>();
    spawner.bananaPrefab = {"Banana", buildIdleBanana};
    spawner.groundLayer = layerMask(layers::kGround);
    // Clear of the bonnet of a car, or of the front of a tank.
    spawner.spawnDistance = 5;
    spawner.showDebugLogs = spawner.showGUITimer = false;
    spawner.debugPanel = addDebugPanel(handles);
    handles.hub.OnFootPlayer->add<banana_trigger>();
}

} // namespace brontar::openworld
