/*
 * Models the sights of the open world in code, from simple shapes and a few colours. Most
 * functions return a piece for the caller to place, while the gateway and the paving put
 * themselves under a given parent. Fixed designs are built once and kept in statics, and those
 * with variants are cached by a key. The pier and the stair tower are built anew on each call, so
 * a caller that repeats one should keep it. Some pieces also carry a plainer mesh for the
 * distance.
 */
#include "content/art/Landmarks.h"

#include "content/art/Cache.h"
#include "content/art/city/Lettering.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {
namespace {

using namespace palette;

struct GatewayStyle {
    const char* name;
    Color board, letters, posts;
};
// The order must match the Gateway enum, whose value picks both the style here and the row of the
// name picture. A new gateway needs its entry at the same position in both.
constexpr GatewayStyle kGateways[]{{"FUNFAIR", kViolet, kLemon, kCherry},   {"MARKET", kCherry, kCream, kPine},
                                   {"ARMY BASE", kOlive, kSnow, kKhaki},    {"DOCKYARD", kNavy, kSnow, kOrange},
                                   {"STATION", kPine, kCream, kBrick},      {"HOME", kCream, kCherry, kSnow},
                                   {"STUNT PARK", kOrange, kSnow, kCobalt}, {"POLICE", kNavy, kSnow, kCobalt},
                                   {"PETROL", kCherry, kSnow, kSunflower}};
// In pixels, for each row. 512 / 96 equals the board's 12 / 2.25, so the letters are not
// stretched.
constexpr int kBoardWidth = 512, kBoardHeight = 96;

/// All the names are on one picture, a row each.
const MaterialPtr& nameBoards() {
    static const MaterialPtr material = [] {
        Bitmap boards(kBoardWidth, kBoardHeight * int(std::size(kGateways)));
        Bitmap::Area row{0, 0, kBoardWidth, kBoardHeight};
        for (const GatewayStyle& style : kGateways) {
            // The letter colour is laid down first, and the smaller board over it leaves a border
            // 6 pixels wide.
            boards.rectangle(row, style.letters).roundedRectangle(row.inset(6), 14, style.board);
            letter(boards, style.name, row.inset(20), style.letters);
            row.y += kBoardHeight;
        }
        MaterialPtr made = makeMaterial(kWhite, boards.toTexture());
        made->unlit = true;
        return made;
    }();
    return material;
}

/// A cone, or the wall under one, in wedges of two colours.
void addStriped(Modeller& m, Vec2 bottom, Vec2 top, Color color, int wedges) {
    const Quat next = aroundAxis(kUp, 360.0f / float(wedges));
    // Each pair is a radius and a height. Callers give an apex a tiny radius instead of 0, so that
    // the quad keeps four distinct corners. An even number of wedges lets the colours alternate
    // all the way round.
    const Vec3 low(0, bottom.y, bottom.x), high(0, top.y, top.x);
    m.around(wedges, [&](int i) { m.paint(i % 2 ? kSnow : color).quad(next * low, next * high, high, low); });
}

void addPennant(Modeller& m, Vec3 foot, Color color) {
    m.paint(kSnow).cylinder(foot, foot + kUp * 2.4f, 0.07f, 3, Caps::None);
    m.paint(color).sheet({foot + kUp * 1.4f, foot + kUp * 2.4f, foot + Vec3(1.7f, 1.9f, 0)});
}

} // namespace

Object& placeGateway(Object& parent, Gateway which, Pose localPose, float scale) {
    constexpr Vec3 kBoard{12, 2.25f, 0.4f};
    constexpr float kBoardMiddle = 6.4f;
    static Cache<Gateway, std::pair<Piece, MeshPtr>> gateways;
    const auto& [frame, faces] = gateways.get(which, [&] {
        const GatewayStyle& style = kGateways[std::size_t(which)];
        Modeller m;
        m.paint(style.letters).box(kUp * kBoardMiddle, kBoard);
        m.bothSides([&] {
            const Vec3 foot = kRight * kGatewayHalfWidth;
            // The board ends at x = 6 and the post begins at 6.55, so the beam at height 7 is what
            // visibly joins them. The board's lower edge is at 6.4 - 1.125 = 5.275, which is the
            // headroom.
            m.paint(style.posts).block(foot, {0.9f, 7.8f, 0.9f}).beam(kUp * 7.0f, foot + kUp * 7.0f, 0.3f);
            m.paint(style.board).taperedBox(foot + kUp * 7.8f, {1.4f, 1.4f}, {0, 0}, 1.1f);
            addPennant(m, foot + kUp * 8.6f, style.board);
        });
        const float rows = float(std::size(kGateways)), row = float(which);
        Modeller name;
        // Selects this gateway's row of the shared picture: MARKET is row 1 of 9, so v runs from
        // 1/9 to 2/9.
        name.wear(UvRegion{{0, row / rows}, {1, (row + 1) / rows}});
        // Deeper than the board, so that the name does not flicker against its faces.
        name.plates(kUp * kBoardMiddle, Vec2(kBoard), kBoard.z + 0.1f);
        return std::pair(makePiece("Gateway", m.build(), style.board), name.build());
    });
    Object& gateway = place(parent, frame, localPose, scale);
    gateway.create("Name").add<Model>(faces, nameBoards()).castsShadow = false;
    return gateway;
}

void addPaving(Object& parent, Vec3 centre, Vec2 size, Color color, Vec2 slab) {
    constexpr float kChequeredUpTo = 130, kShade = 0.94f;
    static const MaterialPtr plain = makeMaterial();
    // Slabs are stretched to fit a whole number of them: 10 m with 3 m slabs gives 3 slabs of 3.33
    // m. A slab must be less than twice the patch in each direction, or the count rounds to 0 and
    // no tiles are made.
    const glm::ivec2 count = slab.x > 0 ? glm::ivec2(glm::round(size / slab)) : glm::ivec2(1);
    MeshBuilder m;
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column) {
            const Vec2 middle = ((Vec2(column, row) + 0.5f) / Vec2(count) - 0.5f) * size;
            m.color(color.shaded((column + row) % 2 ? kShade : 1)).ground({middle.x, 0, middle.y}, size / Vec2(count));
        }
    Model& model = parent.create("Paving", centre).add<Model>(m.build(), plain);
    model.addFarMesh(kChequeredUpTo, MeshBuilder().color(color).ground(kZero, size).build()).castsShadow = false;
}

const Piece& bigTopArt(int variant) {
    static Cache<int, Piece> tents;
    return tents.get(variant, [&] {
        const Color color = cycle(kBrights, variant);
        Modeller m;
        addStriped(m, {9, 0}, {9, 4.2f}, color, 16);
        // The eaves reach 0.8 beyond the wall and start 0.3 below its top, which hides the joint.
        // The next tier starts from this one's upper ring, so the two meet without a gap.
        addStriped(m, {9.8f, 3.9f}, {3.5f, 7}, color, 16);
        addStriped(m, {3.5f, 7}, {0.05f, 11}, color, 16);
        m.paint(kCharcoal).triangle({1.7f, 0, 9.05f}, {0, 3.6f, 9.05f}, {-1.7f, 0, 9.05f});
        addPennant(m, kUp * 10.8f, kSunflower);
        return onFoot(makePiece("BigTop", m.build(), color), 14);
    });
}

const Piece& carouselArt() {
    static const Piece piece = [] {
        Modeller m;
        m.paint(kCream).post(kZero, 5.5f, 0.4f, 12).paint(kGold).post(kZero, 0.9f, 4.4f, 6);
        addStriped(m, {6, 4.5f}, {0.05f, 7}, kTeal, 12);
        m.paint(kSunflower).cylinder(kUp * 3.9f, kUp * 4.5f, 6, 12, Caps::Start);
        m.around(6, [&](int i) {
            const Vec3 saddle(4.2f, i % 2 ? 1.3f : 1.8f, 0);
            m.paint(kGold).cylinder(flat(saddle), flat(saddle) + kUp * 4.0f, 0.07f, 3, Caps::None);
            m.paint(cycle(kBrights, i)).box(saddle, {0.5f, 0.55f, 1.4f});
            m.beam(saddle + kForward * 0.5f, saddle + Vec3(0, 0.8f, 0.8f), 0.35f);
            m.box(saddle + Vec3(0, 0.85f, 1), {0.32f, 0.32f, 0.7f});
            // The legs reach 0.8 below the saddle. On the lower mounts, at 1.3, the feet are at
            // 0.5.
            for (float end : {-1.0f, 1.0f})
                m.beam(saddle + kForward * end * 0.5f, saddle + Vec3(0, -0.8f, end * 0.9f), 0.2f);
        });
        return onFoot(makePiece("Carousel", m.build(), kTeal), 8);
    }();
    return piece;
}

const Piece& picketFenceArt() {
    static const Piece piece = [] {
        Modeller m;
        m.paint(kSnow).plates(kUp * 0.6f, {8, 0.14f}, 0.08f);
        // Sixteen pickets, from -3.75 to 3.75. The half step left at each end keeps the spacing
        // even where two lengths meet.
        for (float x = -3.75f; x < 4; x += 0.5f) m.plates({x, 0.5f, 0}, {0.2f, 1}, 0.12f);
        Piece made = makePiece("PicketFence", m.build(), kSnow);
        made.drawDistance = 90;
        return made;
    }();
    return piece;
}

const Piece& swimmingPoolArt() {
    static const Piece piece = [] {
        Modeller m;
        m.paint(kSnow).block(kZero, {6.5f, 0.1f, 11}).paint(kWater).ground(kUp * 0.14f, {5, 9.5f});
        m.paint(kSnow).beam({3, 0, -5.2f}, {3, 2.6f, -5.2f}, 0.08f);
        // The striped cone is built around the local y axis, so the origin is moved to the
        // parasol's pole first.
        m.at({3, 0, -5.2f}, kZero, [&] { addStriped(m, {1.7f, 2.2f}, {0.02f, 2.9f}, kCoral, 8); });
        m.paint(kCoral).disc({3, 2.2f, -5.2f}, -kUp, 1.7f, 8);
        return makePiece("SwimmingPool", m.build(), kWater);
    }();
    return piece;
}

const Piece& landingLawnArt() {
    static const Piece piece = [] {
        Modeller m;
        std::vector<TubePoint> rings;
        // Rings run from the outside in and rise slightly, from 0.0626 to 0.07. The last has
        // radius 0 and closes the middle, so no cap is needed.
        for (const float radius : {7.4f, 6.6f, 5.4f, 3.8f, 2.6f, 1.2f, 0.0f})
            rings.push_back({kUp * (0.07f - radius / 1000), radius, 1, rings.size() % 2 ? kCream : kCoral});
        m.tube(rings, 16, Caps::None);
        // Taken before the flowers are added, so that the far mesh is the target alone.
        const MeshPtr target = m.build();
        // The fixed seed gives the same flowers in every run.
        Random random(3);
        m.around(4, [&](int) {
            for (int clump = 0; clump < 9; ++clump) {
                // Within each quarter the angle keeps 16 degrees away from both axes, which leaves
                // the paths clear. The distance starts at 10, outside the target's 7.4.
                const Vec3 middle = aroundAxis(kUp, random.range(16, 74)) * kForward * random.range(10, 25);
                m.paint(cycle(std::array{kSnow, kSunflower, kRose, kLilac}, clump));
                for (int flower = 0; flower < 5; ++flower)
                    m.disc(middle + flat(random.inSphere()) + kUp * 0.12f, kUp + random.inSphere() * 0.5f, 0.17f, 4);
            }
        });
        Piece lawn = makePiece("LandingLawn", m.build(), kCoral);
        lawn.farMesh = target;
        lawn.farFrom = 50;
        return lawn;
    }();
    return piece;
}

const Piece& viaductArt(float length) {
    static Cache<int, Piece> decks;
    // The key is the length in tenths, so 12 and 12.04 both give 120 and share the mesh of
    // whichever was asked for first.
    return decks.get(int(std::lround(length * 10)), [&] {
        constexpr float kBed = -0.2f, kSleeperPitch = 2;
        constexpr unsigned kLongFaces = kAllFaces & ~(kFrontFace | kBackFace);
        Modeller m;
        // Fills from the underside at -1.1 up to the bed at -0.2. The ends are left open because
        // lengths join there, and the rock covers the top.
        m.paint(kTeal).box(kUp * (kBed - kViaductDepth) / 2.0f, {kViaductWidth, kViaductDepth + kBed, length},
                           kLongFaces & ~kTopFace);
        m.paint(kRock).ground(kUp * kBed, {kViaductWidth, length});
        for (float x : {-0.9f, 0.9f}) m.paint(kSnow).ground({x, 0, 0}, {0.22f, length});
        const MeshPtr bare = m.build();
        // Starts half a pitch from the end: a length of 12 has sleepers from -5 to 5. Lengths that
        // are multiples of 2 therefore join with even spacing.
        for (float z = (kSleeperPitch - length) / 2; z < length / 2; z += kSleeperPitch)
            m.paint(kBark).ground({0, kBed / 2, z}, {3, 0.6f});
        for (float x : {-kViaductWidth / 2, kViaductWidth / 2})
            m.paint(kCream).box({x, kBed, 0}, {0.25f, 0.4f, length}, kLongFaces);
        Piece deck = makePiece("Viaduct", m.build(), kTeal);
        deck.farMesh = bare;
        deck.farFrom = 60;
        deck.drawDistance = 0;
        return deck;
    });
}

Piece viaductPierArt(float span, float railHeight) {
    // The deck's underside. With rails at 8 this is 6.9, the beam fills 6.3 to 6.9 and the legs
    // stop at 6.3. The rails must be higher than 1.7 for the legs to have any height.
    const float top = railHeight - kViaductDepth;
    Modeller m;
    m.paint(kCream).box(kUp * (top - 0.3f), {span + 0.7f, 0.6f, 0.7f});
    for (float x : {-span / 2, span / 2}) m.block({x, 0, 0}, {0.6f, top - 0.6f, 0.6f}, kSideFaces);
    Piece pier = makePiece("Pier", m.build(), kCream);
    pier.drawDistance = 220;
    return pier;
}

Piece stairTowerArt(float platformHeight, float bridgeLength) {
    constexpr float kSide = 6;
    const float height = platformHeight + 3.5f;
    Modeller m;
    m.wear(facade(WallStyle::Sashes, 1).part(2, 3)).block(kZero, {kSide, height, kSide}, kSideFaces);
    m.wear(Picture::Tiles, 0, kCherry).taperedBox(kUp * height, Vec2(kSide + 1), {0, 0}, 3);
    m.wear(Picture::Door, 0).plate({0, 1.5f, -kSide / 2 - 0.05f}, {2.6f, 3}, 180);
    m.wear(Picture::Clock).plate({0, height - 2, -kSide / 2 - 0.05f}, {3, 3}, 180);
    // The bridge starts at the tower's wall, not its centre: a length of 10 spans z from 3 to 13.
    // Its top is level with the platform.
    m.paint(kTeal).box({0, platformHeight - 0.3f, (kSide + bridgeLength) / 2}, {3, 0.6f, bridgeLength});
    return onFoot(makePiece("StairTower", m.build(), kBrick), kSide);
}

} // namespace brontar::art
