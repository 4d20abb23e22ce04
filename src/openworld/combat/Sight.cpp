/*
 * Tests the range first, then casts one ray from the eye to the target's aim point.
 */
#include "openworld/combat/Sight.h"

#include "frame/Layers.h"
#include "platform/kit/Launcher.h"
#include "platform/physics/Physics.h"

namespace brontar {

bool hasClearView(const Object& looker, Vec3 eye, const Object& target, float range) {
    constexpr QueryFilter kCover{.layers = layerMask(layers::kDefault, layers::kGround, layers::kBuildings,
                                                     layers::kScenery, layers::kVehicles)};
    if (distance(looker.position(), target.position()) > range) return false;
    auto filter = kCover;
    filter.ignore = &looker;
    const auto cover = looker.world().use<Physics>().rayBetween(eye, kit::aimPointOf(target), filter);
    // A hit on the target itself or on a part of it does not block the view, and a ray that meets
    // nothing counts as clear.
    return !cover || cover->object().isWithin(target);
}

} // namespace brontar
