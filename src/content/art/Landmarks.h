// What makes the sights of the open world: named gateways, the funfair's rides, a garden and the railway's viaduct.
#pragma once

#include "content/art/Piece.h"

namespace brontar::art {

enum class Gateway { Funfair, Market, ArmyBase, Docks, Station, Home, StuntPark, Police, Petrol };
/// Its posts stand this many metres to each side of its origin.
inline constexpr float kGatewayHalfWidth = 7;
/// An arch to pass under along z, with the place's name on both faces.
Object& placeGateway(Object& parent, Gateway which, Pose localPose, float scale = 1);

/// A level patch of that size in x and z. With a `slab` size it is chequered, when seen from close by.
void addPaving(Object& parent, Vec3 centre, Vec2 size, Color color, Vec2 slab = {0, 0});

const Piece& bigTopArt(int variant = 0);
/// Round about y, so that it can be spun whole.
const Piece& carouselArt();
/// One length of 8 m, along x.
const Piece& picketFenceArt();
const Piece& swimmingPoolArt();
/// For the crossing of a park's paths: a paved target, with flowers in the grass for 25 m around.
const Piece& landingLawnArt();

/// A length of deck along z, with the tops of its rails level with its origin.
const Piece& viaductArt(float length);
/// Two legs `span` apart across x, and the beam that carries a deck whose rails are at `railHeight`.
Piece viaductPierArt(float span, float railHeight);
/// A stair tower, with a bridge along z to a platform of that height.
Piece stairTowerArt(float platformHeight, float bridgeLength);
inline constexpr float kViaductWidth = 4.6f, kViaductDepth = 1.1f;

} // namespace brontar::art
