// The resources for the seven cars, the two tanks and, while they are parked, the two helicopters.
#pragma once

#include "content/art/Piece.h"

namespace brontar::openworld {

void addVehicleResources(World& world);
/// How it looks when parked.
const art::Piece& vehicleArt(std::string_view name);
/// A blast, and the burnt-out vehicle, which burns for a while and is later cleared away.
Template burningWreck(const art::Piece& vehicle);
/// Gives `root` the piece's collider and hit points; it ends as a burning wreck. The piece has to outlive it.
void makeWreckable(Object& root, const art::Piece& piece, const char* tag);

} // namespace brontar::openworld
