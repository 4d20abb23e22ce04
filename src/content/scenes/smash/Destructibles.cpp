/*
 * Makes the things that can be smashed, along with the ground, the walls and the collision layers
 * they need. A building or prop is put together with its broken state already in place: the intact
 * model, the chunks and a switched-off effect are all handed to its Building or PropsController. A
 * building's hit points and the trigger of each stage come from one formula, so the stages fall in
 * step with the blows. Sizes in the art are unscaled, and `scale` is applied here to everything
 * built from them.
 */
#include "content/scenes/smash/Destructibles.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/art/Spinner.h"
#include "content/scenes/smash/Wreckage.h"
#include "frame/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Line.h"
#include "platform/render/MeshBuilder.h"
#include "smash/citysmash/Debris.h"
#include "smash/monster/Tags.h"

namespace brontar::smash {
namespace {

using art::Afterwards;
using art::BuildingKind;

constexpr Color kPlaster = rgb(0xF3EADA);
constexpr float kBlow = 10;
constexpr int kChunksPerStage = 8;
constexpr int kChunksPerProp = 4;
/// In metres: buildings up to the first height fall to one blow, up to the second to two, and taller ones to three.
constexpr float kOneBlowHeight = 13.5f, kTwoBlowHeight = 31;
constexpr float kCashPerBlow = 20, kGasStationCash = 60;

int blowsToFell(const art::BuildingArt& art) {
    // Judged by the unscaled height, so a building takes the same number of blows at any scale.
    return art.size.y <= kOneBlowHeight ? 1 : art.size.y <= kTwoBlowHeight ? 2 : 3;
}

/// The last blow is always a short one, on a single hit point.
float hitPointsAfter(int blowsLeft) { return float(blowsLeft - 1) * kBlow + 1; }

BuildingStructure addStage(Object& root, const art::PlacedBuilding& placed, std::size_t index, float scale) {
    const art::BuildingStage& stage = placed.art.stages[index];
    const Vec3 centre = stage.centre * scale, size = stage.size * scale;
    const float width = std::max(size.x, size.z);
    // The stage whose effect also marks the fall of the whole building.
    const bool last = index + 1 == placed.stages.size();

    Object& effect = root.create("Dust", centre);
    effect.setActive(false);
    addWhenNeeded(effect, art::dustBurst(width * 1.4f, blend(kPlaster, placed.art.color, 0.25f), Afterwards::Stay));
    if (last) {
        // The effect sits at the stage's centre, so this offset brings the skirt of dust back down
        // to the building's foot.
        addWhenNeeded(effect.create("Skirt", -kUp * centre.y), art::collapseDust(width, kPlaster, Afterwards::Stay));
        effect.add<Crash>(0.9f, "Building_Collapse");
    }

    const Heap heap{centre, size, kChunksPerStage, 3.6f * scale, kBuildingPush};
    return {placed.stages[index], addChunks(root, placed.art, heap, scale), effect};
}

// Changes a finished building, so it has to run after the stages and the score are set: it
// replaces the tag and the score, and builds the blast onto the last stage's effect. `width` comes
// already scaled.
void makeGasStation(Building& building, float width, float scale) {
    Object& root = building.object();
    root.tag = tags::kGasStation;
    building.Gas = building.gasStation = true;
    building.Score = kGasStationCash;
    building.Hexagonefx = addMarker(root, 16 * scale, scale, art::palette::kOrange);

    Object& blast = *building.buildingParts.back().buildingFX;
    // The fire burns on after the flash has been cleared away.
    Object& flash = blast.create("Flash");
    // Only the flash is handed over for removal. The fire is its sibling and so is not removed
    // with it.
    blast.add<DestroyAfter3>().Bonus = flash;
    art::explosion(width * 1.6f, Afterwards::Stay).build(flash.create("Fireball"));
    art::shockwave(width * 3.5f, art::palette::kLamplight, Afterwards::Stay).build(flash.create("Shockwave"));
    art::fire(width * 0.35f).build(blast.create("Fire"));
    // The effect already carries the Crash of the collapse from addStage, and this one comes on
    // top of it.
    blast.add<Crash>(1.0f, "Big_Explosion");
}

MeshPtr markerMesh() {
    // One mesh serves all markers, and the colour comes from each model's tint. The tip is at
    // height 0 and points down, so a marker's height is that of its tip.
    static const MeshPtr mesh =
        MeshBuilder().glow(0.8f).lathe(kZero, {{0, 0}, {3, 3.5f}, {1.3f, 3.5f}, {1.3f, 6.5f}}, 6).build();
    return mesh;
}

} // namespace

void separateLayers(World& world) {
    Physics& physics = world.use<Physics>();
    // Debris meets nothing but the ground, so flying chunks cannot push monsters, buildings or
    // each other.
    physics.setLayerMeetsOnly(layers::kDebris, layerMask(layers::kGround));
    physics.setLayerMeetsOnly(layers::kMonsterSensors, layerMask(layers::kMonster));
}

void addGroundAndWalls(Object& town, Vec2 townSize, float scale) {
    constexpr float kThicknessMetres = 32, kWallMetres = 96;
    const float thickness = kThicknessMetres * scale;
    const Vec3 size{townSize.x, 0, townSize.y};
    Object& ground = town.create("Ground").setLayer(layers::kGround);
    ground.tag = tags::kTerrain;
    // The top is at height 0. Twice the town's size, the ground goes on beneath the walls.
    ground.add<Collider>(Shape::box(size * 2.0f + kUp * thickness, -kUp * thickness / 2.0f));
    for (const Vec3& outward : {kRight, -kRight, kForward, -kForward}) {
        // Half the thickness further out than the town's edge, so the inner face lies on that
        // edge: for a town 200 wide at scale 1 the centre is at 116 and the face at 100.
        Object& wall = town.create("Boundary", outward * (size + thickness) / 2.0f).setLayer(layers::kBoundary);
        wall.tag = tags::kBoundaryWall;
        const Vec3 across = glm::abs(outward);
        // `across` selects the axis the wall faces: thickness along that one, the town's full size
        // along the other.
        wall.add<Collider>(Shape::standingBox(across * thickness + (kOne - across) * size + kUp * kWallMetres * scale));
    }
}

namespace {

/// Clockwise.
std::vector<Vec3> cornersRound(const art::Streets::Block& around, float fromKerb, float altitude) {
    // A positive `fromKerb` moves the corners outside the block, a negative one inside.
    const Vec2 half = around.size / 2.0f + fromKerb;
    std::vector<Vec3> corners;
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
        corners.push_back(flat(around.centre) + Vec3{corner.x * half.x, altitude, corner.y * half.y});
    return corners;
}

/// Somewhere on the way to corner `next` from the one before it, facing that way.
Pose onTheWayTo(const std::vector<Vec3>& corners, std::size_t next, Random& random) {
    // Adding the size before taking 1 keeps the unsigned index from wrapping below zero: for
    // corner 0 of 4 it gives 3.
    const Vec3 from = corners[(next + corners.size() - 1) % corners.size()], to = corners[next];
    return {blend(from, to, random.range(0.2f, 0.7f)), facing(to - from)};
}

} // namespace

Pose besideBlock(const art::Streets::Block& around, float fromKerb, float altitude, Random& random) {
    const std::vector<Vec3> corners = cornersRound(around, fromKerb, altitude);
    return onTheWayTo(corners, std::size_t(random.below(int(corners.size()))), random);
}

Building& addBuilding(Object& parent, BuildingKind kind, int variant, Pose localPose, float scale) {
    const art::BuildingArt& art = art::buildingArt(kind, variant);
    Object& root = parent.create(art.name).setLocalPose(localPose).setLayer(layers::kBuildings);
    root.tag = tags::kBuilding;
    root.add<Collider>(Shape::standingBox(art.size * scale));
    const art::PlacedBuilding placed = art::placeBuilding(root, art, {}, scale);

    Building& building = root.add<Building>();
    const int blows = blowsToFell(art), stages = int(placed.stages.size());
    // Three blows give 21 hit points, two give 11 and one gives 1, so blows of kBlow leave exactly
    // 1 for the last.
    building.hitPoints = hitPointsAfter(blows);
    building.Score = kCashPerBlow * float(blows);
    for (int i = 0; i < stages; ++i) {
        // Every blow takes at least one stage, and the last takes all that is left.
        building.buildingParts.push_back(addStage(root, placed, std::size_t(i), scale));
        // With three blows and three stages the triggers are 11, 1 and 0. With one blow they are
        // all 0, so the stages go together.
        building.buildingParts.back().hpTrigger = std::max(hitPointsAfter(blows - 1 - i), 0.0f);
    }
    building.struck.subscribe(building, [] { CameraKick::kick(0.55f); });
    if (kind == BuildingKind::GasStation) makeGasStation(building, art.size.x * scale, scale);
    return building;
}

PropsController& addProp(Object& parent, const art::Piece& piece, const char* tag, Stuff stuff, Pose localPose,
                         float scale) {
    Object& root = parent.create(piece.name).setLocalPose(localPose).setLayer(layers::kProps);
    // `root` only needs a pose and a layer beforehand. makeProp adds the rest, and also works on
    // an object whose intact model was made elsewhere.
    return makeProp(root, art::place(root, piece, {}, scale), piece, tag, stuff, scale);
}

PropsController& makeProp(Object& root, Object& intact, const art::Piece& piece, const char* tag, Stuff stuff,
                          float scale) {
    constexpr std::array kSounds{"Wood_Crash", "Metal_Crash", "Car_Crash", "Explosion"};
    const Vec3 size = piece.size * scale, centre = kUp * size.y / 2.0f;
    // Height counts half, so a thin post 10 high still gets a width of 5 for its chunks and burst.
    const float width = std::max({size.x, size.y / 2, size.z});
    const bool explodes = stuff == Stuff::Car || stuff == Stuff::Munitions;
    root.tag = tag;
    root.add<Collider>(Shape::standingBox(size));

    PropsController& prop = root.add<PropsController>();
    prop.buildingMesh = intact;
    // The sounds stand in the order of Stuff. A kind added to Stuff needs a sound here too, or
    // `at` throws.
    prop.destroySound = kSounds.at(std::size_t(stuff));
    prop.killTimer = 3;
    prop.brokenMesh =
        addChunks(root, piece, {centre, size, kChunksPerProp, std::min(width / 3, 1.6f * scale), kPropPush}, scale);
    // The wreck goes among the chunks, so brokenMesh must be set first.
    if (explodes) addWreck(*prop.brokenMesh, piece, scale);

    Object& effect = root.create("Burst", centre);
    effect.setActive(false);
    addWhenNeeded(effect, explodes ? art::explosion(width * 2, Afterwards::Stay)
                                   : art::dustBurst(width * 1.3f, piece.color, Afterwards::Stay));
    if (explodes) effect.add<Crash>(stuff == Stuff::Car ? 0.3f : 0.6f);
    prop.buildingFX = effect;
    return prop;
}

Object& addMarker(Object& parent, float height, float scale, Color color) {
    Object& marker = parent.create("Marker", kUp * height).setLocalScale(scale);
    marker.setActive(false);
    Model& arrow = marker.add<Model>(markerMesh());
    arrow.tint = color;
    arrow.castsShadow = false;
    marker.add<art::Spinner>(Vec3{0, 120, 0});

    Line& shaft = marker.add<Line>();
    // The points are in the marker's own space, so the beam follows its position and scale. It
    // starts at 6, just inside the arrow's top at 6.5, which leaves no gap between them.
    shaft.worldSpace = false;
    shaft.points = {kUp * 6.0f, kUp * 70.0f};
    shaft.width = 5;
    shaft.sprite = Sprite::Beam;
    shaft.startColor = color.withAlpha(0.8f);
    shaft.endColor = color.withAlpha(0);
    return marker;
}

} // namespace brontar::smash
