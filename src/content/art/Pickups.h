// Things to collect. Each is about 1 m across and glows, so that it shows at night.
#pragma once

#include "content/art/Piece.h"

namespace brontar::art {

enum class Pickup { Radiation, Rage, Fire, Coin, Health, Banana, Lootbox };
inline constexpr int kPickupCount = int(Pickup::Lootbox) + 1;

const Piece& pickupArt(Pickup pickup);
/// A new child whose model turns round and round.
Object& placePickup(Object& parent, Pickup pickup, Pose localPose = {}, float scale = 1);

/// A cargo canopy 3 m across and 3.5 m high, whose lines meet at the origin. Variant 0 is bright, 1 is the army's.
const Piece& parachuteArt(int variant = 0);

} // namespace brontar::art
