/*
 * Keeps a table of view distances indexed by layer number and copies it whole to the camera.
 * Waking fills the gaps in the table, the start applies it, and later changes through the setters
 * apply it again.
 */
#include "frame/ManualCameraClipping.h"

#include "frame/Layers.h"
#include "platform/render/Camera.h"

namespace brontar {
namespace {

/// The camera would take 0 for no limit.
constexpr float kLeastDistance = 0.01f;

const char* nameOf(int layer) {
    switch (layer) {
    case layers::kDefault: return "Default";
    case layers::kGround: return "Ground";
    case layers::kBuildings: return "Buildings";
    case layers::kProps: return "Props";
    case layers::kDebris: return "Debris";
    case layers::kMonster: return "Monster";
    case layers::kVehicles: return "Vehicles";
    case layers::kPeople: return "People";
    case layers::kProjectiles: return "Projectiles";
    case layers::kPickups: return "Pickups";
    case layers::kAircraft: return "Aircraft";
    case layers::kBoundary: return "Boundary";
    case layers::kCorpses: return "Corpses";
    case layers::kMapOnly: return "MapOnly";
    case layers::kPortraits: return "Portraits";
    default: return "Layer Not Defined";
    }
}

} // namespace

// Has to run before the first apply, because a distance left at 0 would reach the camera as no
// limit. Names come from the position in the table, so any entered by hand are overwritten.
void ManualCameraClipping::onWake() {
    for (int layer = 0; LayerClipDistance & entry : layerClipDistances) {
        entry.layerName = nameOf(layer++);
        if (entry.clipDistance <= 0) entry.clipDistance = defaultClipDistance;
    }
}

void ManualCameraClipping::ResetToDefaults() {
    for (LayerClipDistance& entry : layerClipDistances) entry.clipDistance = defaultClipDistance;
    apply();
}

float ManualCameraClipping::GetClipDistanceForLayer(int layerIndex) const {
    return isLayer(layerIndex) ? layerClipDistances[std::size_t(layerIndex)].clipDistance : defaultClipDistance;
}

void ManualCameraClipping::SetClipDistanceForLayer(int layerIndex, float distance) {
    if (!isLayer(layerIndex)) return;
    // A request of 0 or -5 is stored as 0.01.
    layerClipDistances[std::size_t(layerIndex)].clipDistance = std::max(distance, kLeastDistance);
    apply();
}

void ManualCameraClipping::apply() {
    const auto camera = object().get<Camera>();
    if (!camera) return logError("ManualCameraClipping must be on an object with a camera");
    std::ranges::transform(layerClipDistances, camera->layerCullDistances.begin(), &LayerClipDistance::clipDistance);
    // The far clip grows but does not shrink here: after a layer is set to 2000 and then back to
    // 500, it stays at 2000 or more.
    camera->farClip = std::max(camera->farClip, std::ranges::max(camera->layerCullDistances));
}

} // namespace brontar
