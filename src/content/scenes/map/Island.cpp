/*
 * Builds the island behind the level buttons and tells where on its trail a button belongs.
 * Everything is laid out in canvas units and carried to the ground by onGround, which undoes the
 * foreshortening of the tilted camera. MatchCanvas then holds the camera to the same scale, so
 * that a button and its spot on the trail coincide. The drawn trail and the button positions both
 * come from trailAt, so moving a stop moves the two together. Land, sights and ships are generated
 * from constants and a fixed seed.
 */
#include "content/scenes/map/Island.h"

#include "content/art/Buildings.h"
#include "content/art/Looks.h"
#include "content/art/Palette.h"
#include "content/art/Props.h"
#include "content/art/Surround.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/ui/Canvas.h"

namespace brontar::maplevels {
namespace {

using namespace art;

// The island is laid out in canvas units, as it appears on the screen.
constexpr float kMetresPerUnit = 0.4f;
// Used both by onGround and by the camera; if the two differed, the buttons would drift off the
// trail.
constexpr float kPitchDegrees = 42;
// The view is orthographic, so this distance does not change the size of anything. The clip planes
// and the shadow distance are derived from it.
constexpr float kCameraMetres = 500;
constexpr Vec2 kIslandCentre{0, 0}, kIslandRadii{610, 268};
// Twelve stops make eleven legs: eastward along the south side, then back west along the north.
constexpr std::array<Vec2, 12> kStops{{{-490, -60},
                                       {-330, -140},
                                       {-150, -105},
                                       {40, -140},
                                       {230, -110},
                                       {420, -120},
                                       {490, 70},
                                       {320, 150},
                                       {140, 120},
                                       {-50, 160},
                                       {-230, 120},
                                       {-410, 150}}};

Vec3 onGround(Vec2 seen, float height = 0) {
    // A camera pitched by 42 degrees sees depth on the ground shortened to sin 42, about 0.67,
    // hence the division: 100 units up the screen are 40 m in the view but about 60 m on the
    // ground. Height is not compensated for, so a raised point appears higher on the screen.
    return {seen.x * kMetresPerUnit, height, seen.y * kMetresPerUnit / std::sin(kPitchDegrees * kDegToRad)};
}

/// Keeps a metre of the island the same number of canvas units on any screen, so that the buttons stay on the trail.
class MatchCanvas : public Component {
public:
    void onAfterFrame() override {
        const Screen& screen = world().screen();
        // The size is half the height of the view in metres: a canvas 720 units high gives 720 / 2
        // * 0.4 = 144. It is set anew after every frame, so a resized window is followed.
        object().get<Camera>()->orthographicSize =
            float(screen.height()) / ui::canvasScale(screen) / 2 * kMetresPerUnit;
    }
};

/// A rounded box with bays and headlands. `reach` is 1 at the edge of the grass.
Vec2 coast(float angle, float reach) {
    const Vec2 round{std::cos(angle), std::sin(angle)};
    // Turns the ellipse into a rounded box: the factor is 1 along the axes and about 1.17 at 45
    // degrees.
    const float boxiness = std::pow(std::pow(std::abs(round.x), 3.6f) + std::pow(std::abs(round.y), 3.6f), -1 / 3.6f);
    // Stays between 0.91 and 1.01. The multiples of the angle must be whole numbers, or the
    // outline would not close after a full turn.
    const float bays = 0.96f + 0.03f * std::sin(7 * angle + 1) + 0.02f * std::sin(13 * angle);
    return kIslandCentre + round * kIslandRadii * boxiness * bays * reach;
}

bool isInland(Vec2 seen, float reach) {
    // Dividing by the radii first gives the angle that coast expects, so the shore point lies on
    // the same ray from the centre as `seen` and the two distances can be compared.
    const Vec2 relative = (seen - kIslandCentre) / kIslandRadii;
    return distance(seen, kIslandCentre) < distance(coast(std::atan2(relative.y, relative.x), reach), kIslandCentre);
}

/// `along` counts stops, and runs smoothly between them.
Vec2 trailAt(float along) {
    // Clamping repeats the first or last stop where a neighbour is lacking, which also lets
    // `along` be exactly 11, the end of the trail.
    const auto stop = [](int index) { return kStops[std::size_t(std::clamp(index, 0, int(kStops.size()) - 1))]; };
    const int leg = int(along);
    const float t = along - float(leg);
    const Vec2 a = stop(leg - 1), b = stop(leg), c = stop(leg + 1), d = stop(leg + 2);
    // A Catmull-Rom curve: it passes through b at t = 0 and c at t = 1, and its slope at b is half
    // of c - a, so legs join without a kink.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

std::vector<Vec2> trailPoints() {
    constexpr int kPointsPerLeg = 10;
    std::vector<Vec2> points;
    // Includes both ends: eleven legs of ten points, and one more, make 111.
    for (int i = 0; i <= (int(kStops.size()) - 1) * kPointsPerLeg; ++i)
        points.push_back(trailAt(float(i) / kPointsPerLeg));
    return points;
}

// Lays four slabs inside one another, the widest lowest. They all reach down to -5, below the
// water at -4, so no gap opens under the shore.
void modelShore(MeshBuilder& land) {
    constexpr int kCorners = 96;
    struct Terrace {
        float reach, height;
        Color color;
    };
    const Terrace terraces[] = {{1.13f, -3.6f, blend(palette::kWater, palette::kMint, 0.55f)},
                                {1.075f, -3.3f, palette::kSnow},
                                {1.055f, -2.5f, palette::kSand},
                                {1, 0, palette::kGrass}};
    for (const Terrace& terrace : terraces) {
        std::vector<Vec2> outline;
        for (int i = 0; i < kCorners; ++i) {
            const Vec3 corner = onGround(coast(2 * kPi * float(i) / kCorners, terrace.reach));
            outline.emplace_back(corner.x, corner.z);
        }
        land.push().color(terrace.color).rotate(90, 0, 0).extrude(outline, -terrace.height, 5).pop();
    }
}

void modelTrail(MeshBuilder& land) {
    const std::vector<Vec2> points = trailPoints();
    const auto strip = [&](std::size_t i, float halfWidth, float height, Color color, float share) {
        const Vec3 from = onGround(points[i], height), to = onGround(points[i + 1], height);
        // The panel takes half extents, so a share of 0.7 overshoots the segment by a fifth at
        // either end and covers the bends, while 0.28 fills 56 percent of it and leaves dashes.
        // The three strips differ in height so that their surfaces do not flicker through one
        // another.
        land.color(color).panel((from + to) / 2.0f, normalized(cross(kUp, to - from)) * halfWidth, (to - from) * share);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        strip(i, 8, 0.2f, palette::kPavement, 0.7f);
        strip(i, 6, 0.4f, palette::kAsphalt, 0.7f);
        strip(i, 0.7f, 0.6f, palette::kSunflower, 0.28f);
    }
}

/// By the quarter of the island, which the trail visits in the order of the levels' settings.
const Piece& sightAt(Vec2 seen, Random& random) {
    using enum BuildingKind;
    const int variant = random.below(4);
    // Repeating a kind in a list raises its odds: three House entries out of five make 60 percent.
    const auto building = [&](std::initializer_list<BuildingKind> kinds) -> const Piece& {
        return buildingArt(kinds.begin()[random.below(int(kinds.size()))], variant);
    };
    const auto prop = [&](std::initializer_list<Prop> props) -> const Piece& {
        return propArt(props.begin()[random.below(int(props.size()))], variant);
    };
    const bool south = seen.y < 20, west = seen.x < (south ? -60 : 40);
    if (south && west) return building({House, House, House, Shop, Terrace});
    if (south) return seen.y < -130 ? building({Shop, Block, Terrace}) : building({Block, Office, Office, Tower});
    if (random.chance(0.4f)) return west ? building({Factory}) : building({Warehouse, Terrace});
    return west ? prop({Prop::OilTank, Prop::OilTank, Prop::GasSphere, Prop::RefineryColumn})
                : prop({Prop::DockCrane, Prop::Container, Prop::Container});
}

void addSights(Object& island) {
    constexpr int kAttempts = 1500;
    constexpr float kBuildingRoomMetres = 19, kTreeRoomMetres = 11, kTrailRoomMetres = 15;
    // The fixed seed gives the same island on every visit. Adding, removing or reordering a draw
    // rearranges all that comes after it.
    Random random(12);
    std::vector<Vec3> taken, trail;
    for (const Vec2& point : trailPoints()) trail.push_back(onGround(point));
    const auto clearOf = [](const std::vector<Vec3>& others, Vec3 spot, float room) {
        return std::ranges::none_of(others, [&](Vec3 other) { return distance(other, spot) < room; });
    };
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Vec2 seen = kIslandCentre + kIslandRadii * Vec2{random.range(-1, 1), random.range(-1, 1)};
        const Vec3 spot = onGround(seen);
        // Buildings need more room, so they get the first three quarters of the attempts, and the
        // last quarter plants trees in the gaps. Before that, trees take the strip along the shore
        // and the patches where the noise is low.
        const bool tree =
            attempt > kAttempts * 3 / 4 || !isInland(seen, 0.86f) || smoothNoise(seen / 110.0f, 3) < 0.24f;
        // The room depends on the newcomer alone, so a later tree may stand 11 m from a building
        // although a building asks for 19.
        if (!isInland(seen, 0.96f) || !clearOf(trail, spot, kTrailRoomMetres) ||
            !clearOf(taken, spot, tree ? kTreeRoomMetres : kBuildingRoomMetres))
            continue;
        taken.push_back(spot);
        const Tree kind = !isInland(seen, 0.9f) ? Tree::Palm : seen.y > 20 ? Tree::Pine : Tree::Oak;
        const Piece& piece = tree ? treeArt(kind, attempt % 3) : sightAt(seen, random);
        // The camera is far off, but sees everything as if it were near.
        place(island, piece, {spot, fromEuler(0, 205, 0)}, tree ? 1.4f : 0.9f)
            .get<Model>()
            ->setMesh(piece.mesh)
            .drawDistance = 0;
    }
}

// The moorings are fixed points that nothing checks against the coast, so a change to the island's
// shape may call for moving them by hand.
void addShipping(Object& island) {
    struct Mooring {
        Prop prop;
        Vec2 seen;
        float heading, scale;
    };
    for (const Mooring& boat :
         {Mooring{Prop::CargoShip, {150, 300}, 80, 0.9f}, Mooring{Prop::Tugboat, {590, 215}, 140, 1.3f},
          Mooring{Prop::Sailboat, {-570, -270}, 60, 1.6f}, Mooring{Prop::Sailboat, {560, -260}, -50, 1.6f},
          Mooring{Prop::Lighthouse, {575, -60}, 0, 1.2f}})
        place(island, propArt(boat.prop), {onGround(boat.seen, -3), fromEuler(0, boat.heading, 0)}, boat.scale)
            .get<Model>()
            ->drawDistance = 0;
}

} // namespace

Vec2 stopOnTrail(int level, int levelCount) {
    // Spreads the levels evenly over the eleven legs: of 23 levels, level 1 stands at 0.5, halfway
    // along the first leg. The floor of 1 avoids dividing by zero when there is a single level.
    return trailAt(float(level) * float(kStops.size() - 1) / float(std::max(levelCount - 1, 1)));
}

Object& addIsland(Scene& scene) {
    Object& island = scene.create("Island");
    Look look = dayLook(4 * kCameraMetres);
    look.fog = false;
    // The middle of the island is already kCameraMetres away, so the shadows must reach beyond
    // that.
    look.shadowDistance = 1.5f * kCameraMetres;
    island.add<Environment>(look);

    // Built on the first visit and shared by later ones, which works because its shape depends on
    // constants alone.
    static const MeshPtr kLand = [] {
        MeshBuilder land;
        modelShore(land);
        modelTrail(land);
        return land.build();
    }();
    island.add<Model>(kLand).castsShadow = false;
    addWater(island, {0, -4, 0}, {1200, 900});
    addSights(island);
    addShipping(island);

    Object& eye = island.create("MapCamera").setEuler({kPitchDegrees, 0, 0});
    // Backing off along its own line of sight keeps the camera aimed at the origin, which is the
    // middle of the canvas. The rotation must be set first, because forward() follows from it.
    eye.setPosition(-eye.forward() * kCameraMetres);
    eye.tag = kMainCameraTag;
    auto& camera = eye.add<Camera>();
    camera.orthographic = true;
    camera.nearClip = kCameraMetres / 2;
    camera.farClip = 2 * kCameraMetres;
    camera.fog = false;
    // Must sit on the camera's own object, where it looks for the Camera.
    eye.add<MatchCanvas>();
    return island;
}

} // namespace brontar::maplevels
