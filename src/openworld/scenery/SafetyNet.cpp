#include "openworld/scenery/SafetyNet.h"

#include "platform/physics/Body.h"

namespace brontar {
namespace {

/// In metres: how far out counts as lost, and how far in it is put back.
constexpr float kLostBeyond = 2, kPutBackBy = 1.5f;

} // namespace

void SafetyNet::onStep() {
    const Ref<Body> body = follower && follower->active() ? follower->getInParents<Body>() : nullptr;
    if (!body) return;
    Object& player = body->object();
    if (distance(room.closestPoint(player.position()), player.position()) < kLostBeyond) return;
    player.setPosition(Extent{room.low + kPutBackBy, room.high - kPutBackBy}.closestPoint(player.position()));
    player.skipBlending();
    body->halt();
}

} // namespace brontar
