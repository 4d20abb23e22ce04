/*
 * Models the ground of one street block, from the middle of the surrounding roads inwards, and
 * records where lamps, trees, parking spots and building lots belong. The constructor does all the
 * work: kerbs and roadside spots first, then an interior chosen by the block's kind of ground.
 * Shapes go into a near and a far builder, while note() turns positions in metres into spots on
 * the street plan. The random generator is the caller's and is shared by the steps, so their order
 * decides what each of them draws.
 */
#include "content/art/city/BlockGround.h"

#include "content/art/Palette.h"

namespace brontar::art {
namespace {

using namespace palette;

constexpr float kCornerChamfer = 2.2f, kKerbWidth = 0.45f;
/// Between patches that lie on one another.
constexpr float kLayerHeight = 0.03f;
constexpr float kSpotSpacing = 11.5f, kParkingLength = 7, kParkingWidth = 2.2f;
/// No parking this near a corner.
constexpr float kJunctionClearance = 8;
constexpr Color kKerb = rgb(0xEEEBE2), kYard = rgb(0xB4B0A6), kPaving = rgb(0xCDBFAE);

Vec3 onBlock(Vec2 point, int layer = 0) { return {point.x, kKerbHeight + kLayerHeight * float(layer), point.y}; }

} // namespace

// There are eight points even without a chamfer, when they fall together in pairs, so that sharp
// and chamfered rings can be lofted to each other. A 20 by 10 ring with a chamfer of 2 has out at
// (10, 5) and in at (8, 3), so its first edge runs from (8, 5) to (10, 3).
LoftRing groundRing(Vec2 size, float y, Color color, float chamfer) {
    const Vec2 out = size / 2.0f, in = out - chamfer;
    return {{{in.x, y, out.y},
             {out.x, y, in.y},
             {out.x, y, -in.y},
             {in.x, y, -out.y},
             {-in.x, y, -out.y},
             {-out.x, y, -in.y},
             {-out.x, y, in.y},
             {-in.x, y, out.y}},
            color};
}

BlockGround::BlockGround(const StreetPlan& plan, Streets& streets, const Streets::Block& block, Random& random)
    : plan_(plan), streets_(streets), block_(block), random_(random), size_(block.size / plan.scale),
      inside_(size_ - 2 * plan.pavementWidth) {
    addKerbs();
    addKerbside();
    addInside();
    farMesh = far_.build();
    mesh = near_.build();
    // The joints go in after mesh has been built, so that only the closest view carries them.
    addPavingJoints();
    closeMesh = near_.build();
}

void BlockGround::patch(Vec2 centre, Vec2 size, Color color, int layer) {
    for (MeshBuilder* m : {&near_, &far_}) m->color(color).ground(onBlock(centre, layer), size);
}

void BlockGround::note(std::vector<Streets::Spot>& list, Vec3 position, float yaw) {
    list.push_back(
        {{block_.centre + position * plan_.scale, aroundAxis(kUp, yaw)}, block_.column, block_.row, block_.ground});
}

// Runs the model once for each side as if that side faced +z: x runs along the kerb and reach is
// the distance out to it. On a 60 by 40 block side 0 gets length 60 and reach 20, and side 1,
// turned by 90 degrees, gets 40 and 30.
void BlockGround::eachSide(const std::function<void(Quat, float, float, float)>& model) {
    for (int side = 0; side < 4; ++side) {
        const float yaw = 90.0f * float(side);
        model(aroundAxis(kUp, yaw), yaw, size_[side % 2], size_[1 - side % 2] / 2);
    }
}

void BlockGround::addKerbs() {
    // Adding one road width to the block's size puts half a road on each side, so that
    // neighbouring blocks meet in the middle.
    const LoftRing roadMiddle = groundRing(size_ + plan_.roadWidth, 0, kAsphalt);
    const LoftRing inner = groundRing(inside_, kKerbHeight, kPavement);
    near_.loft({roadMiddle, groundRing(size_, 0, kKerb.shaded(0.8f), kCornerChamfer),
                groundRing(size_, kKerbHeight, kKerb, kCornerChamfer),
                groundRing(size_ - 2 * kKerbWidth, kKerbHeight, kPavement, kCornerChamfer - kKerbWidth / 2), inner},
               Caps::None);
    far_.loft({roadMiddle, groundRing(size_, 0, kPavement), inner}, Caps::None);
}

void BlockGround::addKerbside() {
    const Ground ground = block_.ground;
    const bool leafy = ground != Ground::Yard && ground != Ground::Tarmac && ground != Ground::Airfield;
    eachSide([&](Quat turn, float yaw, float length, float reach) {
        // A 60 m side gets 5 slots 12 m apart: lamps in slots 0 and 4, furniture in 2 and trees in
        // 1 and 3. Where the ground is not leafy the odd slots stay empty.
        const int slots = std::max(int(std::lround(length / kSpotSpacing)), 1);
        for (int slot = 0; slot < slots; ++slot) {
            const Vec3 spot = turn * onBlock({length * ((float(slot) + 0.5f) / float(slots) - 0.5f), reach - 0.9f});
            if (slot % 4 == 0) note(streets_.lamps, spot, yaw);
            else if (slot % 4 == 2) note(streets_.furniture, spot, yaw);
            else if (leafy) note(streets_.trees, spot, yaw);
        }
        if (int(yaw) % 180 == 0)
            note(streets_.signals, turn * onBlock({length / 2 - kCornerChamfer - 0.5f, reach - 0.7f}), yaw);

        // A 60 m side has 44 m between its corner clearances, room for 6 bays. On a short side the
        // count is zero or less and the loop does not run.
        const int bays = int((length - 2 * kJunctionClearance) / kParkingLength);
        for (int bay = 0; bay < bays; ++bay) {
            const float along = kParkingLength * (float(bay) - float(bays - 1) / 2);
            // These spots lie in the road, 1.2 m out from the kerb, so their height is 0 and not
            // the kerb's.
            note(streets_.parking, turn * Vec3(along, 0, reach + kParkingWidth / 2 + 0.1f), yaw + 90);
        }
    });
}

void BlockGround::addPavingJoints() {
    const float width = plan_.pavementWidth - kKerbWidth;
    eachSide([&](Quat turn, float, float length, float reach) {
        near_.push().rotate(turn).color(kPavement.shaded(0.88f));
        // The slab count is rounded and the joints are spread evenly, so that they meet both ends
        // of the run: 53.1 m with slabs of 3 m gives 18 slabs and 19 joints, 2.95 m apart.
        const float run = length - 2 * plan_.pavementWidth, slabs = std::round(run / width);
        for (float slab = 0; slab <= slabs; ++slab)
            near_.ground(onBlock({run * (slab / slabs - 0.5f), reach - kKerbWidth - width / 2}, 1), {0.1f, width});
        near_.color(kAsphalt.shaded(0.8f))
            .disc({length * random_.range(-0.3f, 0.3f), kLayerHeight, reach + 3.6f}, kUp, 0.6f, 8);
        near_.pop();
    });
}

void BlockGround::addInside() {
    switch (block_.ground) {
    case Ground::Paved: return addLots(kPaving);
    case Ground::Gardens: return addLots(kGrass);
    case Ground::Yard: return addLots(kYard);
    case Ground::Park: return addPark();
    case Ground::Plaza: return addPlaza();
    case Ground::CarPark: return addCarPark();
    case Ground::Field: return patch({0, 0}, inside_, kGrass);
    case Ground::Tarmac: return patch({0, 0}, inside_, kYard);
    case Ground::Airfield: return addAirfield();
    case Ground::Water:
        for (MeshBuilder* m : {&near_, &far_})
            m->loft({groundRing(inside_, kKerbHeight, kKerb), groundRing(inside_, 0.5f, kKerb),
                     groundRing(inside_ - 1.6f, 0.5f, kRock), groundRing(inside_ - 1.6f, -0.1f, kRock)},
                    Caps::None);
    }
}

void BlockGround::addLots(Color color) {
    // The 0.01 keeps a quotient that comes out just below a whole number from losing a lot. The
    // lots then stretch to fill the block: 70 m at 20 m a lot gives 3 lots of 23.3 m.
    const glm::ivec2 count = glm::max(glm::ivec2(inside_ / plan_.lotSize + 0.01f), 1);
    const Vec2 lot = inside_ / Vec2(count);
    far_.color(color).ground(onBlock({0, 0}), inside_);
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column) {
            const Vec2 centre = (Vec2(column, row) + 0.5f) * lot - inside_ / 2.0f;
            // Lots behind the middle face -z and the rest +z. Multiplying an offset by toRoad
            // turns it half round, together with the house.
            const float toRoad = centre.y < 0 ? -1 : 1;
            near_.color(color.shaded(random_.range(0.94f, 1.05f))).ground(onBlock(centre), lot);
            note(streets_.lots, onBlock(centre), toRoad < 0 ? 180 : 0);
            if (block_.ground != Ground::Gardens) continue;
            // A path to the door and a drive to the garage, where a house has them.
            const float front = lot.y / 4;
            // Path and drive run from the lot's middle to its road edge. Their offsets of -2.4 and
            // 5.4 are those of the main part and the garage in house(), so they must change
            // together.
            near_.color(kSand).ground(onBlock(centre + Vec2(-2.4f, front) * toRoad, 1), {1.8f, 2 * front});
            near_.color(kYard).ground(onBlock(centre + Vec2(5.4f, front) * toRoad, 1), {3.8f, 2 * front});
            note(streets_.trees, onBlock(centre + Vec2(random_.range(2, 8), 1.6f - lot.y / 2) * toRoad),
                 random_.range(0, 360));
        }
}

void BlockGround::addPark() {
    constexpr float kPathWidth = 3, kRoundabout = 7, kTreeSpacing = 8;
    patch({0, 0}, inside_, kGrass);
    patch({0, 0}, {inside_.x, kPathWidth}, kSand, 1);
    patch({0, 0}, {kPathWidth, inside_.y}, kSand, 1);
    const Vec2 pond = inside_ * Vec2(random_.chance(0.5f) ? 0.28f : -0.28f, random_.chance(0.5f) ? 0.28f : -0.28f);
    const float pondRadius = std::min(inside_.x, inside_.y) * 0.17f;
    near_.color(kKerb).disc(onBlock(pond, 1), kUp, pondRadius + 0.7f, 11);
    for (MeshBuilder* m : {&near_, &far_}) {
        m->color(kSand).disc(onBlock({0, 0}, 1), kUp, kRoundabout, 12);
        m->color(kWater).disc(onBlock(pond, 2), kUp, pondRadius, 11);
    }
    note(streets_.centrepieces, onBlock({0, 0}), 0);

    const glm::ivec2 count(inside_ / kTreeSpacing);
    for (int i = 0; i < count.x * count.y; ++i) {
        const Vec2 spot =
            ((Vec2(i % count.x, i / count.x) + 0.5f) / Vec2(count) - 0.5f) * inside_ + random_.inCircle() * 1.5f;
        // Planting stays 2.5 m clear of the paths' edges, and 2 m clear of the roundabout and the
        // water.
        if (std::min(std::abs(spot.x), std::abs(spot.y)) < kPathWidth + 1 || length(spot) < kRoundabout + 2 ||
            distance(spot, pond) < pondRadius + 2)
            continue;
        if (random_.chance(0.8f)) note(streets_.trees, onBlock(spot), random_.range(0, 360));
        else near_.color(cycle(std::array{kRose, kSunflower, kLilac}, i)).disc(onBlock(spot, 1), kUp, 2.4f, 7);
    }
}

void BlockGround::addPlaza() {
    patch({0, 0}, inside_, kPeach.shaded(0.95f));
    const float radius = std::min(inside_.x, inside_.y) * 0.45f;
    int layer = 0;
    // Each smaller disc lies one layer above the last, so that it shows. layer ends at 4, and the
    // furniture below is set at that height.
    for (auto [share, color] : {std::pair{1.0f, kCream}, {0.85f, kCoral}, {0.75f, kCream}, {0.4f, kPavement}})
        near_.color(color).disc(onBlock({0, 0}, ++layer), kUp, radius * share, 16);
    far_.color(kCream).disc(onBlock({0, 0}, 2), kUp, radius, 8);
    note(streets_.centrepieces, onBlock({0, 0}), 0);
    for (float yaw = 45; yaw < 360; yaw += 90) {
        // The signs pick the corner that matches the yaw: 45 gives (1, 1), 135 gives (1, -1), 225
        // gives (-1, -1) and 315 gives (-1, 1).
        note(streets_.trees, onBlock(glm::sign(Vec2(180 - yaw, std::abs(180 - yaw) - 90)) * inside_ * 0.42f), yaw);
        note(streets_.furniture, aroundAxis(kUp, yaw) * onBlock({0, radius * 0.6f}, layer), yaw + 180);
    }
}

void BlockGround::addCarPark() {
    constexpr Vec2 kBay{3.4f, 6};
    constexpr float kRowPitch = 13;
    patch({0, 0}, inside_, kAsphalt.shaded(1.15f));
    const int rows = int(inside_.y / kRowPitch), bays = int(inside_.x / kBay.x) - 2;
    for (int row = 0; row < rows; ++row)
        for (int line = 0; line <= bays; ++line) {
            const Vec2 at(kBay.x * (float(line) - float(bays) / 2), kRowPitch * (float(row) - float(rows - 1) / 2));
            near_.color(kSnow).ground(onBlock(at, 1), {0.2f, kBay.y});
            if (line < bays) note(streets_.parking, onBlock(at + Vec2(kBay.x / 2, 0)), random_.chance(0.5f) ? 0 : 180);
        }
}

void BlockGround::addAirfield() {
    constexpr float kRunwayWidth = 26, kDashPitch = 16;
    // The runway takes one long side and the apron the other.
    const bool alongX = inside_.x >= inside_.y;
    // Lets the rest be written as along and across the longer side, whichever axis that is.
    const auto laid = [&](float along, float across) { return alongX ? Vec2(along, across) : Vec2(across, along); };
    const float length = std::max(inside_.x, inside_.y), width = std::min(inside_.x, inside_.y), runway = width / 4;
    patch(laid(0, runway), laid(length, width / 2), kGrass);
    patch(laid(0, -runway), laid(length, width / 2), kYard);
    patch(laid(0, runway), laid(length - 4, std::min(kRunwayWidth, width / 2)), kAsphalt, 1);
    for (float end : {-1.0f, 1.0f}) {
        patch(laid(end * length * 0.35f, runway / 2), laid(12, runway), kAsphalt, 1);
        for (float stripe = -2.5f; stripe <= 2.5f; ++stripe)
            patch(laid(end * (length / 2 - 10), runway + stripe * 3.2f), laid(10, 1.6f), kSnow, 3);
        // Dashes start 8 m either side of the middle, so the gap there equals the others, and they
        // end before the stripes. A length of 120 m puts them at 8 and 24 m.
        for (float along = kDashPitch / 2; along < length / 2 - 22; along += kDashPitch)
            patch(laid(end * along, runway), laid(kDashPitch / 2, 1), kSnow, 3);
    }
}

} // namespace brontar::art
