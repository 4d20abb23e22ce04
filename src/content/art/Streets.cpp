/*
 * Models a street grid in metres under one scaled root, and gathers what it places in a `Streets`,
 * with the scale already applied. The border comes first, then the blocks with their water and
 * lamp pools, then the roads, which register junctions as they reach them. `build` moves the
 * result out at the end, so a grid serves for one call.
 */
#include "content/art/Streets.h"

#include "content/art/Palette.h"
#include "content/art/Surround.h"
#include "content/art/city/BlockGround.h"

#include <span>

namespace brontar::art {
namespace {

using namespace palette;

/// Distances in metres at which the ground gives up its details.
constexpr float kCloseUpTo = 45, kFarFrom = 110, kMarkingsFarFrom = 150, kPoolsUpTo = 260;
constexpr float kMarkingHeight = 0.03f, kCrossingDepth = 3;

/// Flat colours need no texture, which matters for what fills most of the screen.
const MaterialPtr& groundMaterial() {
    static const MaterialPtr material = makeMaterial();
    return material;
}

/// From the middle of a road to that of its crossings, which lie clear of the corners.
float crossingOffset(float length, float roadWidth) { return (length - roadWidth) / 2 - 3.4f; }

/// Along z, about its middle: a crossing at each end and a broken line between them.
MeshPtr roadMarkings(float length, float roadWidth) {
    constexpr float kStripePitch = 1.9f, kDashPitch = 6;
    // A road 60 m long and 12 m wide has its crossings 20.6 m from the middle and its stop lines
    // at 17.9 m, which leaves room for five dashes. On a road too short for one, the count is zero
    // or less and the loop draws none.
    const float crossing = crossingOffset(length, roadWidth), stopLine = crossing - kCrossingDepth / 2 - 1.2f;
    const float stripes = std::floor(roadWidth / kStripePitch), dashes = std::floor(2 * stopLine / kDashPitch);
    MeshBuilder m;
    m.translate(kUp * kMarkingHeight).color(kSnow);
    for (float end : {-1.0f, 1.0f}) {
        for (float stripe = 0; stripe < stripes; ++stripe)
            m.ground({kStripePitch * (stripe - (stripes - 1) / 2), 0, end * crossing},
                     {kStripePitch / 2, kCrossingDepth});
        // Spans one half of the road, from 0.24 to 5.52 m off the centre line at a width of 12 m,
        // and changes sides with `end`.
        m.ground({end * roadWidth * 0.24f, 0, end * stopLine}, {roadWidth * 0.44f, 0.45f});
    }
    m.color(kSunflower);
    for (float dash = 0; dash < dashes; ++dash)
        m.ground({0, 0, kDashPitch * (dash - (dashes - 1) / 2)}, {0.35f, kDashPitch / 2});
    return m.build();
}

/// From afar the broken line blurs into a faint whole one, and each crossing into a band.
MeshPtr farRoadMarkings(float length, float roadWidth) {
    const float crossing = crossingOffset(length, roadWidth);
    MeshBuilder m;
    // Three times as high as the near markings, since depth grows coarser with distance, yet at
    // 0.09 m still below the kerbs.
    m.translate(kUp * (3 * kMarkingHeight));
    m.color(blend(kAsphalt, kSunflower, 0.45f)).ground(kZero, {0.5f, 2 * (crossing - kCrossingDepth)});
    for (float z : {-crossing, crossing})
        m.color(blend(kAsphalt, kSnow, 0.5f)).ground({0, 0, z}, {roadWidth - 1.5f, kCrossingDepth});
    return m.build();
}

void addLampPools(Object& root, std::span<const Streets::Spot> lamps, float scale) {
    static const MaterialPtr light = [] {
        MaterialPtr made = makeMaterial();
        made->blend = Material::Blend::Additive;
        made->unlit = true;
        return made;
    }();
    constexpr float kRadius = 10, kReach = 2.5f, kLift = 0.15f;
    MeshBuilder m;
    for (const Streets::Spot& lamp : lamps) {
        // The spots carry the scale already and this mesh hangs under the scaled root, so the
        // position is divided first and the offset added in plain metres.
        const Vec3 centre = lamp.pose.position / scale + lamp.pose.rotation * Vec3(0, kLift, kReach);
        // A nearly flat cone with a black rim. In additive blending black changes nothing, so the
        // light fades out towards the edge.
        m.smooth().tube({{centre, kRadius, 1, kBlack}, {centre + kUp * 0.01f, 0, 1, rgb(0x8A6A30)}}, 9, Caps::None);
    }
    Model& model = root.create("LampPools").add<Model>(m.build(), light);
    model.castsShadow = false;
    model.drawDistance = kPoolsUpTo * scale;
}

class StreetGrid {
public:
    StreetGrid(Object& parent, const StreetPlan& plan)
        : plan_(plan), random_(plan.seed), root_(parent.create("Streets").setLocalScale(plan.scale)),
          pitch_(Vec2(plan.lotsAlong, 2) * plan.lotSize + 2 * plan.pavementWidth + plan.roadWidth) {}

    Streets build() {
        streets_.root = root_;
        streets_.laneOffset = plan_.roadWidth / 6 * plan_.scale;
        addBorder();
        for (int row = 0; row < plan_.rows; ++row)
            for (int column = 0; column < plan_.columns; ++column) {
                // A site is built once, from the cell at its own column and row, and its other
                // cells are passed over. Where sites overlap, the first in the list claims the
                // cell.
                const Site* site = siteAt(column, row);
                if (!site) addBlock({column, row, 1, 1, plan_.groundAt ? plan_.groundAt(column, row) : Ground::Paved});
                else if (site->column == column && site->row == row) addBlock(*site);
            }
        addRoads();
        return std::move(streets_);
    }

private:
    /// In metres; whole numbers are the middles of junctions.
    Vec3 gridPoint(Vec2 cell) const {
        const Vec2 point = (cell - Vec2(plan_.columns, plan_.rows) / 2.0f) * pitch_;
        return {point.x, 0, point.y};
    }

    const Site* siteAt(int column, int row) const {
        for (const Site& site : plan_.sites)
            if (column >= site.column && column < site.column + site.columns && row >= site.row &&
                row < site.row + site.rows)
                return &site;
        return nullptr;
    }

    Model& addGround(std::string name, Pose pose, MeshPtr mesh) {
        Model& model = root_.create(std::move(name)).setLocalPose(pose).add<Model>(std::move(mesh), groundMaterial());
        model.castsShadow = false;
        return model;
    }

    /// The outer half of the ring road, and its pavement.
    void addBorder() {
        // `grid` reaches to the centre lines of the outermost roads, so one more road width adds
        // half a road on each side.
        const Vec2 grid = Vec2(plan_.columns, plan_.rows) * pitch_, kerb = grid + plan_.roadWidth;
        const Vec2 whole = kerb + 2 * plan_.pavementWidth;
        streets_.size = whole * plan_.scale;
        MeshBuilder m;
        // It runs a little way under the blocks' roads, so that no crack shows between them.
        m.loft({groundRing(whole, -kKerbHeight, kPavement), groundRing(whole, kKerbHeight, kPavement),
                groundRing(kerb, kKerbHeight, kConcrete), groundRing(kerb, 0, kAsphalt),
                groundRing(grid - 1.0f, -0.01f, kAsphalt)},
               Caps::None);
        addGround("Border", {}, m.build());
    }

    void addBlock(const Site& site) {
        // A site two cells wide swallows the road between them: at a pitch of 60 m with 12 m roads
        // it measures 108 m, against 48 m for one cell.
        const Vec2 cells(site.columns, site.rows), size = cells * pitch_ - plan_.roadWidth;
        const Vec3 centre = gridPoint(Vec2(site.column, site.row) + cells / 2.0f);
        Streets::Block block{site.column, site.row, site.ground, centre * plan_.scale, size * plan_.scale};
        const LoftRing walk = groundRing(size - plan_.pavementWidth * 1.2f, kKerbHeight, kWhite);
        for (std::size_t corner = 0; corner < 4; ++corner)
            block.walk[corner] = (centre + walk.points[2 * corner]) * plan_.scale;
        streets_.blocks.push_back(block);

        // Noted before the block adds its own, so that the pools below are made for this block's
        // lamps alone and earlier ones are not lit twice.
        const std::size_t earlierLamps = streets_.lamps.size();
        const BlockGround ground(plan_, streets_, block, random_);
        const float scale = root_.scale().y;
        addGround("Block", {centre}, ground.closeMesh)
            .addFarMesh(kCloseUpTo * scale, ground.mesh)
            .addFarMesh(kFarFrom * scale, ground.farMesh);
        if (site.ground == Ground::Water) addWater(root_, centre, size - 2 * plan_.pavementWidth, scale);
        if (plan_.night) addLampPools(root_, std::span(streets_.lamps).subspan(earlierLamps), plan_.scale);
    }

    int junctionAt(glm::ivec2 cell) {
        // The size before the push is the index the new junction will get. A known cell leaves the
        // list alone, so roads that meet share one index.
        const auto [entry, fresh] = junctionIndexes_.try_emplace({cell.x, cell.y}, int(streets_.junctions.size()));
        if (fresh) streets_.junctions.push_back(gridPoint(cell) * plan_.scale);
        return entry->second;
    }

    void addRoads() {
        for (int axis : {0, 1}) {
            // `step` leads along the road and `aside` across it, to the cell on its other side.
            const glm::ivec2 step(1 - axis, axis), aside(axis, 1 - axis);
            const MeshPtr markings = roadMarkings(pitch_[axis], plan_.roadWidth);
            const MeshPtr farMarkings = farRoadMarkings(pitch_[axis], plan_.roadWidth);
            // The ring road needs one more line of roads than there are cells across: an 8 by 8
            // grid has 9 lines of 8 in each direction.
            for (int row = 0; row + step.y <= plan_.rows; ++row)
                for (int column = 0; column + step.x <= plan_.columns; ++column) {
                    const Site* site = siteAt(column, row);
                    // With the same site on both sides, this stretch lies inside it. Skipping it
                    // also leaves out junctions in a site's interior, since they are made by their
                    // roads.
                    if (site && site == siteAt(column - aside.x, row - aside.y)) continue;
                    const glm::ivec2 from(column, row);
                    streets_.roads.push_back({junctionAt(from), junctionAt(from + step)});
                    const Pose pose{gridPoint(Vec2(from) + Vec2(step) / 2.0f), aroundAxis(kUp, axis == 0 ? 90 : 0)};
                    addGround("Markings", pose, markings).addFarMesh(kMarkingsFarFrom * root_.scale().y, farMarkings);
                }
        }
    }

    // Held by reference, which suffices because `addStreets` uses up the grid within one
    // expression.
    const StreetPlan& plan_;
    Random random_;
    Object& root_;
    /// From one junction to the next, in x and z.
    Vec2 pitch_;
    Streets streets_;
    std::map<std::pair<int, int>, int> junctionIndexes_;
};

} // namespace

Streets addStreets(Object& parent, const StreetPlan& plan) { return StreetGrid(parent, plan).build(); }

} // namespace brontar::art
