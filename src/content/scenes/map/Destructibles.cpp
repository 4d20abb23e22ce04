/*
 * Gives art pieces what they need to be wrecked: a collider, a rules component, and the debris and
 * effect that component will call on. Both are prepared while the level is built, and the effects
 * wait inactive until the rules switch them on. Buildings lose their stages blow by blow,
 * utilities pair an intact mesh with a broken one, and trees fall in one piece.
 */
#include "content/scenes/map/Destructibles.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/scenes/map/Scale.h"
#include "content/scenes/smash/Wreckage.h"
#include "frame/Layers.h"
#include "maplevels/monster/BuildingsController.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "maplevels/monster/Tags.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace brontar::maplevels {
namespace {

using art::Afterwards;

constexpr int kChunksPerStage = 6, kChunksPerUtility = 4;
// Heights in the art's own units, before kScale. A height equal to a limit still falls under it,
// and anything above the second takes three blows.
constexpr float kOneBlowMetres = 13.5f, kTwoBlowMetres = 31;
constexpr int kScorePerBlow = 30;

struct Demise {
    const char* sound;
    /// The fireball's width, in widths of the thing; 0 for dust alone.
    float fireball;
    float cameraKick;
    int score;
};

// A type without a case of its own, None included, gets the default: dust, a slight kick and 5
// points.
Demise demiseOf(LevelTasksTypes type) {
    using enum LevelTasksTypes;
    switch (type) {
    case Cars: return {"Car_Crash", 1.8f, 0.25f, 10};
    case Trucks: return {"Car_Crash", 1.5f, 0.35f, 20};
    case Boats: return {"Splash", 1, 0.3f, 30};
    case Helicopters:
    case Enemies: return {"Explosion", 2, 0.6f, 100};
    case Oiltanks:
    case GasStation: return {"Big_Explosion", 1.8f, 1, 80};
    case Cranes: return {"Metal_Crash", 0, 0.7f, 60};
    default: return {"Metal_Crash", 0, 0.2f, 5};
    }
}

/// On a tree's effect, which starts once the rules have given the tree a body: sends it over, away from the monster.
class Topple : public Component {
public:
    explicit Topple(Object& tree) : tree_(tree) {}

    // Reads the body unchecked, so the tree must have one before the effect is activated.
    void onStart() override {
        constexpr float kRadiansPerSecond = 5, kShove = 1.4f;
        const Vec3 away = normalized(flat(tree_->position() - MonsterSelectors::instance->Player->position()));
        Body& body = *tree_->get<Body>();
        // Spinning about this axis carries the top towards `away`: with away = +x the axis is -z,
        // which turns +y into +x.
        body.setAngularVelocity(cross(kUp, away) * kRadiansPerSecond);
        body.setVelocity((away + kUp) * kShove);
    }

private:
    Ref<Object> tree_;
};

Object& addDormantEffect(Object& root, Vec3 centre, const Template& effect) {
    Object& holder = root.create("Effect", centre);
    // Switched off before the effect is built, so that nothing in it starts while the level is
    // being set up.
    holder.setActive(false);
    effect.build(holder);
    return holder;
}

} // namespace

void addBuilding(Object& parent, const art::BuildingArt& art, Pose pose) {
    Object& root = parent.create(art.name).setLocalPose(pose).setLayer(layers::kBuildings);
    root.tag = kBuildingTag;
    root.add<Collider>(Shape::standingBox(art.size * kScale));
    const art::PlacedBuilding placed = art::placeBuilding(root, art, {}, kScale);

    auto& building = root.add<BuildingsController>();
    // A building 20 high takes two blows, so it has 2 hit points and scores 60.
    const int blows = art.size.y <= kOneBlowMetres ? 1 : art.size.y <= kTwoBlowMetres ? 2 : 3;
    building.hitPoints = float(blows);
    building.scoreValue = kScorePerBlow * blows;
    building.destroySounds = "Building_Collapse";
    // placed.stages must match art.stages index for index. The number that closes a part is the
    // hit points left when it goes: two blows over three stages give 1, 0, 0, and three blows give
    // 2, 1, 0.
    for (std::size_t i = 0; i < art.stages.size(); ++i) {
        const Vec3 centre = art.stages[i].centre * kScale, size = art.stages[i].size * kScale;
        const Color dust = blend(art::palette::kSand, art.color, 0.3f);
        const smash::Heap heap{centre, size, kChunksPerStage, 3 * kScale, smash::kBuildingPush};
        // Every blow takes a stage, and the last takes all that is left.
        building.buildingParts.push_back(
            {placed.stages[i], smash::addChunks(root, art, heap, kScale),
             addDormantEffect(root, centre, art::dustBurst(std::max(size.x, size.z), dust, Afterwards::Stay)),
             float(std::max(blows - 1 - int(i), 0))});
    }
    building.struck.subscribe(building, [&building] { CameraKick::kick(building.IsAlive() ? 0.45f : 0.75f); });
}

UtilityControllers& addUtility(Object& parent, const art::Piece& piece, LevelTasksTypes type, Pose pose, float scale) {
    Object& root = parent.create(piece.name).setLocalPose(pose).setLayer(layers::kProps);
    return makeUtility(root, art::place(root, piece, {}, scale), piece, type, scale);
}

UtilityControllers& makeUtility(Object& root, Object& intact, const art::Piece& piece, LevelTasksTypes type,
                                float scale) {
    const Demise demise = demiseOf(type);
    const Vec3 size = piece.size * scale, centre = kUp * size.y / 2.0f;
    // Half the height counts as width, so that a tall, thin thing still gets a burst to match: 2
    // by 10 by 2 gives 5.
    const float width = std::max({size.x, size.y / 2, size.z});
    root.add<Collider>(Shape::standingBox(size));

    auto& utility = root.add<UtilityControllers>();
    utility.objectType = type;
    utility.scoreValue = demise.score;
    utility.destroySounds = demise.sound;
    utility.killTimer = 3.5f;
    utility.buildingMesh = intact;
    const smash::Heap heap{centre, size, kChunksPerUtility, width / 5, smash::kPropPush};
    utility.brokenMesh = smash::addChunks(root, piece, heap, kScale);
    // Things without a task type leave chunks but no wreck.
    if (type != LevelTasksTypes::None) smash::addWreck(*utility.brokenMesh, piece, scale);
    utility.buildingFX =
        addDormantEffect(root, centre,
                         demise.fireball > 0 ? art::explosion(width * demise.fireball, Afterwards::Stay)
                                             : art::dustBurst(width, piece.color, Afterwards::Stay));
    utility.buildingFX->add<smash::Crash>(demise.cameraKick);
    return utility;
}

void addTree(Object& parent, const art::Piece& piece, Pose pose) {
    const Vec3 size = piece.size * kScale;
    Object& root = parent.create(piece.name).setLocalPose(pose).setLayer(layers::kTrees);
    root.add<Collider>(Shape::standingBox(size));
    // The root keeps a full-width box on the trees' layer, while the trunk that falls is a
    // separate object on the debris layer with a narrower box.
    Object& trunk = root.create("Trunk").setLayer(layers::kDebris);
    trunk.add<Collider>(Shape::standingBox(size * Vec3{0.4f, 1, 0.4f}));
    art::place(trunk, piece, {}, kScale);

    auto& tree = root.add<TreeController>();
    // A tree falls whole, so one trunk stands for both the intact and the broken mesh.
    tree.buildingMesh = tree.brokenMesh = trunk;
    tree.buildingFX =
        addDormantEffect(root, kUp * size.y * 0.6f, art::dustBurst(size.y * 0.6f, piece.color, Afterwards::Stay));
    tree.buildingFX->add<Topple>(trunk);
}

} // namespace brontar::maplevels
