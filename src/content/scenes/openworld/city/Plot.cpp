#include "content/scenes/openworld/city/Plot.h"

#include "content/scenes/openworld/VehicleTemplates.h"
#include "content/sounds/Sounds.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/hub/Scenery.h"
#include "openworld/police/WantedCaller.h"
#include "openworld/scenery/Ruin.h"
#include "platform/physics/Collider.h"

namespace brontar::openworld::city {
namespace {

/// In metres, left free round what others put down.
constexpr float kRoomForAPerson = 4, kRoomForAVehicle = 7, kRoomForAZone = 12;
/// What is no thicker than this, in metres, is a tree to the monster's fire; what is thicker stops a shot.
constexpr float kSlightUpTo = 3.3f;
constexpr float kWantedForABuilding = 30;
/// What is at least this many metres across shows on the map.
constexpr float kMappedFrom = 6;
/// Metres from the camera.
constexpr float kTreesDetailedUpTo = 45;

} // namespace

Plot::Plot(Object& city)
    : buildings_(city.create("Buildings")), props_(city.create("Props")),
      scenery_(city.create("Scenery").setLayer(layers::kScenery)) {
    using namespace layout;
    const auto reserveAll = [&](const std::vector<Pose>& poses, float radius) {
        for (const Pose& pose : poses) reserve(pose.position, radius);
    };
    reserve(dropZone(), kDropZoneRadius);
    reserveAll(weaponSpots(), kRoomForAPerson);
    reserveAll(carSpots(), kRoomForAPerson);
    reserveAll(tankSpots(), kRoomForAVehicle);
    reserveAll(helicopterSpots(), kRoomForAZone);
    reserveAll(missionZones(), kRoomForAZone);
    reserveAll({portal()}, kRoomForAZone);
    for (int place = 0; place < kPlaceCount; ++place) reserve(arrival(Place(place)).position, kRoomForAZone);
}

Object& Plot::building(art::BuildingKind kind, int variant, Pose pose, float scale) {
    Object& root = smash::addBuilding(buildings_, kind, variant, pose, scale).object();
    // Gas stations too, since that is the tag that shells and rockets know.
    root.tag = tags::kBuilding;
    root.add<Ruin>();
    root.add<WantedCaller>(kWantedForABuilding);
    const art::BuildingArt& art = art::buildingArt(kind, variant);
    mark({pose, art.size * scale, art.color});
    return root;
}

Object& Plot::prop(const art::Piece& piece, smash::Stuff stuff, Pose pose, float scale) {
    const Vec3 size = piece.size * scale;
    const bool slight = std::min(size.x, size.z) <= kSlightUpTo;
    PropsController& prop = smash::addProp(props_, piece, slight ? tags::kTree : tags::kEnv, stuff, pose, scale);
    if (std::max(size.x, size.z) >= kMappedFrom) mark({pose, size, piece.color});
    return prop.object();
}

Object& Plot::prop(art::Prop kind, int variant, Pose pose, float scale) {
    return prop(art::propArt(kind, variant), smash::Stuff::Metal, pose, scale);
}

Object& Plot::tree(art::Tree kind, int variant, Pose pose, float scale, float drawDistance) {
    art::Piece piece = art::treeArt(kind, variant);
    piece.farFrom = kTreesDetailedUpTo;
    piece.drawDistance = drawDistance;
    Object& tree = prop(piece, smash::Stuff::Wood, pose, scale);
    // The monster bowls a palm over in one piece, where other trees splinter.
    if (kind == art::Tree::Palm) tree.setLayer(layers::kTrees).add<TreeHit>().hitSound = sounds::kWoodCrash;
    return tree;
}

void Plot::explosive(const art::Piece& piece, Pose pose) {
    makeWreckable(art::place(props_, piece, pose), piece, tags::kDummyObject);
    if (piece.size.z >= kMappedFrom) mark({pose, piece.size, piece.color});
}

Object& Plot::decor(const art::Piece& piece, Pose pose, float scale) {
    return art::place(scenery_, piece, pose, scale);
}

void Plot::makeSolid(Object& owner, Vec3 size, Vec3 base) {
    owner.tag = tags::kEnv;
    owner.add<Collider>(Shape::box(size, base + kUp * size.y / 2.0f));
}

bool Plot::isFree(Vec3 point) const {
    return std::ranges::none_of(reserved_,
                                [&](const auto& room) { return length(flat(point - room.first)) < room.second; });
}

} // namespace brontar::openworld::city
