// A mesh builder that paints from the city's atlas, with the shapes that many pieces share.
#pragma once

#include "content/art/Palette.h"
#include "content/art/Piece.h"
#include "content/art/city/Atlas.h"

namespace brontar::art {

class Modeller : public MeshBuilder {
public:
    Modeller() { paint(kWhite); }

    /// Each of these says what the next shapes look like: a plain colour, a picture, lit at night, or always bright.
    Modeller& paint(Color plain) { return wear(Picture::Plain, 0, plain); }
    Modeller& wear(Picture which, int variant = 0, Color tint = kWhite) { return wear(picture(which, variant), tint); }
    Modeller& wear(UvRegion region, Color tint = kWhite);
    Modeller& lamp(Color byDay = palette::kLemon) { return wear(Picture::Lit, 0, byDay); }
    Modeller& neon(Color bright);

    /// An upright rectangle that faces z, or is turned from there by `yaw` degrees.
    Modeller& plate(Vec3 centre, Vec2 size, float yaw = 0);
    /// Two plates back to back, `gap` apart.
    Modeller& plates(Vec3 centre, Vec2 size, float gap, float yaw = 0);
    /// A box that stands on `base` and has no underside.
    Modeller& block(Vec3 base, Vec3 size, unsigned faces = kNoBottom);
    /// A square bar with open ends.
    Modeller& beam(Vec3 from, Vec3 to, float thickness);
    /// A drum that stands on `base` and has no underside.
    Modeller& post(Vec3 base, float radius, float height, int sides = 8);
    /// A side view, as (z, y) pairs, made solid across x.
    Modeller& slab(const std::vector<Vec2>& sideView, float width, float centreX = 0);
    /// A flat outline that shows from both sides.
    Modeller& sheet(std::vector<Vec3> outline);
    /// A lattice mast or jib.
    Modeller& truss(Vec3 from, Vec3 to, float width, int bays);
    /// A pair of wheels as one drum through the vehicle, which is cheaper than two.
    Modeller& axle(Vec3 centre, float radius, float width, int sides = 8);
    /// A tapered box in the current paint, with a window in each side.
    Modeller& cabin(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, float topShiftZ = 0, Panes sides = kTwoPanes);
    /// Models one side, then the other as its mirror image across x = 0.
    Modeller& bothSides(const std::function<void()>& model);
    /// Models something so many times, evenly turned about y.
    Modeller& around(int count, const std::function<void(int index)>& model);
    /// Models something in a space of its own.
    Modeller& at(Vec3 position, Vec3 eulerDegrees, const std::function<void()>& model);
};

/// Fills in a piece from its mesh: the size, debris in its colours, and a drawing distance that suits the size.
Piece makePiece(std::string name, MeshPtr mesh, Color color);
/// The piece with only so wide a foot to collide with, for what spreads out overhead.
Piece onFoot(Piece piece, float width);
/// A moving part, which is drawn as far away as the whole.
Piece partOf(const Piece& whole, std::string name, MeshPtr mesh);

/// A lump about 1 m across, in the modeller's current paint. Shapes repeat after a few.
void addChunk(Modeller& modeller, int shape);

} // namespace brontar::art
