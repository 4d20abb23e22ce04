/*
 * Turns a course plan, or a few widths and colours, into meshes. The functions keep nothing
 * between calls: a builder is made, passed by reference through the helpers, which add their
 * shapes to it, and built at the end. The road is made stretch by stretch, each between two
 * neighbouring stations, and the later station decides the stretch's edge and surface. Colour,
 * glow and transform set on the builder hold for the shapes that follow, so the order of the
 * chained calls matters.
 */
#include "content/scenes/openworld/missions/CourseArt.h"

#include "content/art/Palette.h"
#include "openworld/missions/LevelManager.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::openworld {
namespace {

using namespace art::palette;

/// Paint floats this far above the road.
constexpr Vec3 kPaint = kUp * 0.03f;
// The road surface stops this far short of each edge, and the kerb fills the rest. Both must use
// the same value, or a slit or an overlap appears.
constexpr float kKerbWidth = 0.7f;

/// The road between two stations. Places on it are given by the share of the way, and metres right of the middle.
struct Stretch {
    // Borrowed from the plan, so a stretch must not outlive the plan's stations.
    const Station &from, &to;

    // Blends between the two cross-sections. Neighbouring stretches share a station, so their ends
    // meet without a crack, even in a bend or where the width changes.
    Vec3 at(float along, float across) const { return blend(from.across(across), to.across(across), along); }
    /// `inset` metres in from the left (-1) or right (1) edge.
    Vec3 edge(float along, float side, float inset = 0) const {
        // `width` is the full width, hence the half. On a road 12 m wide, an inset of 0.7 on the
        // right gives 5.3 m from the middle. A negative inset lies outside the edge, which is how
        // the rails get their thickness.
        return at(along, side * (blend(from.width, to.width, along) / 2 - inset));
    }
};

/// A strip along a stretch, which faces up when `b` lies to the right of `a`. On the left side it is turned over.
void strip(MeshBuilder& mesh, float side, const auto& a, const auto& b) {
    // `a` and `b` give a point for a share of the way. Mirroring a strip to the left side would
    // turn its face over, so the corners are taken in the opposite order there.
    if (side > 0) mesh.quad(a(0), a(1), b(1), b(0));
    else mesh.quad(b(0), b(1), a(1), a(0));
}

// Two mirrored bars that meet in the middle. The tails start at 0.1 of the way and the tip ends at
// 0.9, so the mark points in the driving direction.
void addChevron(MeshBuilder& mesh, const Stretch& road, float halfWidth) {
    const auto at = [&](float along, float across) { return road.at(along, across) + kPaint; };
    mesh.quad(at(0.1f, -halfWidth), at(0.45f, -halfWidth), at(0.9f, 0), at(0.55f, 0));
    mesh.quad(at(0.55f, 0), at(0.9f, 0), at(0.45f, halfWidth), at(0.1f, halfWidth));
}

// Three open bands, 1.1 m high in all. Each begins with the radius and height at which the one
// below ends, so a change to one joint has to be made in both bands.
void addCone(MeshBuilder& mesh, Vec3 foot) {
    const auto ring = [&](float radius, float height) { return Vec2(radius, height); };
    mesh.color(kOrange).lathe(foot, {ring(0.36f, 0), ring(0.22f, 0.45f)}, 5, Caps::None);
    mesh.color(kSnow).lathe(foot, {ring(0.22f, 0.45f), ring(0.14f, 0.7f)}, 5, Caps::None);
    mesh.color(kOrange).cone(foot + kUp * 0.7f, foot + kUp * 1.1f, 0.14f, 5, Caps::None);
}

// Traces the edge's profile from the kerb outwards. Each strip starts on the line where the one
// before it ended, and the direction of travel sets the facing: outwards faces up, upwards faces
// the road, downwards faces away from it.
void addSide(MeshBuilder& mesh, const Stretch& road, float side, Color kerb, Color skirt) {
    const auto line = [&](float inset, float height) {
        // The inner function copies `inset` and `height`, since they are gone by the time `strip`
        // calls it.
        return [=](float along) { return road.edge(along, side, inset) + kUp * height; };
    };
    strip(mesh.color(kerb), side, line(kKerbWidth, 0), line(0, 0));
    if (road.to.edge != Edge::Rails) {
        strip(mesh.color(skirt), side, line(0, 0), line(0, -kDeckThickness));
        // One cone for each stretch and side, halfway along and in the middle of the kerb.
        if (road.to.edge == Edge::Cones) addCone(mesh, road.edge(0.5f, side, kKerbWidth / 2));
        return;
    }
    // With rails, the profile climbs the inner face, crosses the top and runs down the outside to
    // the underside of the deck, so the outer face covers rail and deck in one strip.
    strip(mesh.color(skirt), side, line(0, 0), line(0, kRailHeight));
    strip(mesh.color(kSnow), side, line(0, kRailHeight), line(-kRailThickness, kRailHeight));
    strip(mesh.color(skirt), side, line(-kRailThickness, kRailHeight), line(-kRailThickness, -kDeckThickness));
}

/// Closes the deck and its rails where the road begins or breaks off.
void addEnd(MeshBuilder& mesh, const Station& station) {
    mesh.push().translate(station.position).rotate(station.pose().rotation).color(kSunflower);
    // Rails stand outside the road's width, so the end piece grows by one on each side: a road of
    // 12 m gets a box of 13 m.
    const float rails = station.edge == Edge::Rails ? kRailThickness : 0;
    // The extra centimetre puts the top of the box just under the road surface. Level with it, the
    // two would flicker.
    mesh.box(kUp * (-kDeckThickness / 2 - 0.01f), {station.width + 2 * rails, kDeckThickness, 0.2f});
    for (const float side : {-1.0f, 1.0f})
        if (rails > 0) mesh.box({side * (station.width + rails) / 2, kRailHeight / 2, 0}, {rails, kRailHeight, 0.2f});
    mesh.pop();
}

/// A flat letter that faces back along z, from strokes on a grid 1 high.
void addLetterP(MeshBuilder& mesh) {
    constexpr float kStroke = 0.2f;
    const auto bar = [&](Vec2 middle, Vec2 size) {
        mesh.panel({middle, 0}, kRight * size.x / 2.0f, kUp * size.y / 2.0f);
    };
    bar({-0.22f, 0}, {kStroke, 1});
    // Six steps of 30 degrees make the half ring of the letter, from straight up to straight down.
    const auto bowl = [](int step, float radius) {
        return Vec3(0.04f, 0.18f, 0) + aroundAxis(kForward, -30.0f * float(step)) * kUp * radius;
    };
    for (int step = 0; step < 6; ++step)
        mesh.quad(bowl(step, 0.32f - kStroke), bowl(step, 0.32f), bowl(step + 1, 0.32f),
                  bowl(step + 1, 0.32f - kStroke));
    // These join the stem to the ends of the bowl. The middle of its stroke has a radius of 0.32 -
    // 0.1 = 0.22 about a height of 0.18, which gives 0.4 and -0.04.
    for (const float height : {0.4f, -0.04f}) bar({-0.04f, height}, {0.16f, kStroke});
}

void addChequers(MeshBuilder& mesh, float width, const std::function<void(Vec2 middle, float size)>& square) {
    // Rounding keeps the squares close to 1 m, and the division then makes them fill the width
    // exactly: 10.8 m gives 11 columns of about 0.98 m. The two rows lie on either side of zero.
    const int columns = int(std::round(width));
    const float size = width / float(columns);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < 2; ++row) {
            mesh.color((column + row) % 2 ? kCharcoal : kSnow);
            square({(float(column) + 0.5f) * size - width / 2, (float(row) - 0.5f) * size}, size);
        }
}

} // namespace

MaterialPtr lightMaterial(Color color, TexturePtr texture) {
    MaterialPtr material = makeMaterial(color, std::move(texture));
    material->blend = Material::Blend::Transparent;
    material->unlit = material->doubleSided = true;
    return material;
}

// A stretch is named by the station at its end, so `first` must be at least 1 and `end` at most
// the number of stations. Beyond that, `at` throws.
MeshPtr roadMesh(const CoursePlan& plan, std::size_t first, std::size_t end, Livery livery) {
    MeshBuilder mesh;
    for (std::size_t index = first; index < end; ++index) {
        const Stretch road{plan.stations.at(index - 1), plan.stations.at(index)};
        const bool gap = road.to.surface == Surface::Gap, kicker = road.to.surface == Surface::Kicker;
        // A gap closes the deck on both of its sides and draws nothing between. The range that
        // holds the gap makes both ends, not the ranges before and after it.
        if (gap || index == 1) addEnd(mesh, road.from);
        if (gap || index + 1 == plan.stations.size()) addEnd(mesh, road.to);
        if (gap) continue;

        const auto line = [&](float side, float inset, float height) {
            return [=](float along) { return road.edge(along, side, inset) + kUp * height; };
        };
        // Shade and kerb colour alternate by the index in the plan, not in the range, so the
        // pattern runs on across meshes built from adjoining ranges.
        const bool odd = index % 2;
        mesh.color(kicker ? kSunflower : livery.road.shaded(odd ? 1 : 0.94f));
        strip(mesh, 1, line(-1, kKerbWidth, 0), line(1, kKerbWidth, 0));
        // The underside is drawn only where it lies above height zero. The side of -1 turns the
        // strip over, so that it faces down.
        if (road.to.position.y > kDeckThickness)
            strip(mesh.color(kSteel), -1, line(-1, 0, -kDeckThickness), line(1, 0, -kDeckThickness));
        for (const float side : {-1.0f, 1.0f})
            addSide(mesh, road, side, odd ? kSnow : livery.trim, livery.trim.shaded(odd ? 1 : 0.88f));
        // A kicker's chevron leaves 1.5 m free on each side. On plain road each third stretch has
        // a small one, but none near the finish: with 30 stations the last is at index 24.
        if (kicker) addChevron(mesh.color(kCherry), road, road.to.width / 2 - 1.5f);
        else if (index % 3 == 0 && index + 3 < plan.stations.size()) addChevron(mesh.color(kSnow), road, 1.2f);
    }
    return mesh.build();
}

MeshPtr archMesh(float roadWidth, Color color, bool finish) {
    constexpr float kHeight = 7.5f;
    const float reach = roadWidth / 2 + 0.9f;
    MeshBuilder mesh;
    for (const float side : {-reach, reach}) {
        mesh.color(color).cylinder({side, -kDeckThickness, 0}, {side, kHeight + 1.2f, 0}, 0.45f, 8);
        mesh.color(kGold).sphere({side, kHeight + 1.7f, 0}, 0.7f, 8);
    }
    if (finish) {
        // The same pattern serves twice: upright as the banner here, and then flat on the road,
        // where its second coordinate becomes z.
        addChequers(mesh, 2 * reach, [&](Vec2 at, float size) {
            mesh.box({at.x, kHeight + at.y, 0}, {size, size, 0.3f});
        });
        addChequers(mesh, roadWidth,
                    [&](Vec2 at, float size) { mesh.ground(Vec3(at.x, 0, at.y) + kPaint * 1.5f, Vec2(size)); });
        return mesh.build();
    }
    mesh.color(color).box(kUp * kHeight, {2 * reach, 1.6f, 0.4f});
    // Raised by half as much again as the road's own paint, so that the two don't flicker where
    // they overlap. The glow is set after the line and so takes in just the lamps.
    mesh.color(kSnow).ground(kPaint * 1.5f, {roadWidth, 0.6f}).glow(1);
    for (const float lamp : {-1.6f, 0.0f, 1.6f}) mesh.color(kLime).sphere({lamp, kHeight, 0}, 0.6f, 8);
    return mesh.build();
}

MeshPtr bayMesh() {
    MeshBuilder mesh;
    mesh.glow(0.6f).color(kSunflower).ground(kPaint, {kBayWidth, kBayLength});
    // Border, field and letter lie at one, two and three paint heights to keep them apart. Being
    // 0.7 m smaller leaves a border of 0.35 m all round.
    mesh.color(kLeaf).ground(kPaint * 2.0f, {kBayWidth - 0.7f, kBayLength - 0.7f});
    addLetterP(mesh.push().color(kSnow).translate(kPaint * 3.0f).rotate(90, 0, 0).scale(4));
    // Drops the letter's turn and scale before the post is placed, and keeps the post from
    // glowing.
    mesh.pop().glow(0);
    const Vec3 post = kForward * (kBayLength / 2 + 0.6f);
    mesh.color(kSteel).cylinder(post, post + kUp * 4.0f, 0.14f, 6);
    mesh.translate(post + kUp * 5.0f).append(*emblemMesh(kParkingMission, kCobalt));
    return mesh.build();
}

MeshPtr sailsMesh() {
    constexpr int kStripes = 5;
    constexpr float kStripe = kSailLength / kStripes;
    MeshBuilder mesh;
    for (int stripe = 0; stripe < kStripes; ++stripe)
        for (const float side : {-1.0f, 1.0f})
            mesh.color(stripe % 2 ? kSnow : kCherry)
                .box(kUp * side * (float(stripe) + 0.5f) * kStripe, {kSailWidth, kStripe, 0.35f});
    // The hub runs back to z = 0.8, the middle of the gantry's beam, so the two join.
    return mesh.color(kGold).cylinder(kForward * -0.5f, kForward * 0.8f, 1.1f).build();
}

MeshPtr gantryMesh(float roadWidth, float hubHeight) {
    MeshBuilder mesh;
    const float reach = roadWidth / 2 + 1.2f;
    // The beam begins at z = 0.5, while the sails reach back less than 0.2, so they turn clear of
    // it. Change one depth only with the other in mind.
    const Vec3 behind = kForward * 0.8f;
    mesh.color(kNavy).translate(behind).box(kUp * hubHeight, {2 * reach, 0.6f, 0.6f});
    mesh.box(kUp * -0.45f, {2 * reach, 0.5f, 0.6f});
    // The posts run from 0.8 m below the road to 0.4 m above the hub's height, past both cross
    // beams.
    for (const float side : {-reach, reach}) mesh.box({side, hubHeight / 2 - 0.2f, 0}, {0.7f, hubHeight + 1.2f, 0.7f});
    return mesh.build();
}

MeshPtr roadblockMesh(float width) {
    constexpr int kStripes = 6;
    MeshBuilder mesh;
    for (int stripe = 0; stripe < kStripes; ++stripe)
        mesh.color(stripe % 2 ? kCharcoal : kSunflower)
            .taperedBox(kRight * width * ((float(stripe) + 0.5f) / kStripes - 0.5f), {width / kStripes, 1},
                        {width / kStripes, 0.45f}, 1.4f, {0, 0}, kNoBottom);
    return mesh.build();
}

MeshPtr emblemMesh(int mode, Color color) {
    MeshBuilder mesh;
    mesh.glow(0.7f).color(kSnow).cylinder(kForward * -0.1f, kForward * 0.1f, 1.5f, 16);
    for (const float turn : {0.0f, 180.0f}) {
        // Each face is built separately, turned by 180 degrees, so that the sign isn't mirrored
        // from behind. Plate, disc and drawing lie 3 cm apart to prevent flicker.
        mesh.push().rotate(0, turn, 0).color(color).disc(kForward * -0.13f, -kForward, 1.3f, 16);
        mesh.translate(kForward * -0.16f).color(kSnow);
        if (mode == kParkingMission) addLetterP(mesh.scale(1.7f));
        else
            mesh.triangle({-0.9f, -0.6f, 0}, {0.7f, 0.1f, 0}, {0.7f, -0.6f, 0})
                .quad({-0.75f, -0.15f, 0}, {-0.85f, 0.08f, 0}, {0.1f, 0.5f, 0}, {0.2f, 0.27f, 0})
                .triangle({-0.02f, 0.75f, 0}, {0.68f, 0.62f, 0}, {0.3f, 0.04f, 0});
        mesh.pop();
    }
    return mesh.build();
}

Object& addGuideArrow(Object& parent, Color color) {
    MeshBuilder mesh;
    const std::vector<Vec2> outline{{0, 1.2f},       {0.9f, 0.1f},   {0.35f, 0.1f}, {0.35f, -0.9f},
                                    {-0.35f, -0.9f}, {-0.35f, 0.1f}, {-0.9f, 0.1f}};
    // Its nose is tipped up, so that it reads from straight behind.
    mesh.rotate(52, 0, 0).glow(0.6f).color(color).extrude(outline, -0.14f, 0.14f);
    // The dark copy is larger but thinner than the bright one, so it shows as a rim around it and
    // stays behind its two faces.
    mesh.color(color.shaded(0.55f)).scale(1.18f).extrude(outline, -0.05f, 0.05f);
    Object& arrow = parent.create("Arrow");
    arrow.add<Model>(mesh.build()).castsShadow = false;
    return arrow;
}

} // namespace brontar::openworld
