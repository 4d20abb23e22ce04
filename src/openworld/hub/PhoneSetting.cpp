#include "openworld/hub/PhoneSetting.h"

#include "frame/Layers.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/kit/Car.h"
#include "platform/kit/Tank.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

constexpr std::size_t kLongestNumber = 11;

/// A delivery is put down a little above the ground, so the room it needs reaches this far below it (metres).
constexpr float kFallRoom = 1.5f;
/// Kept free round its hull, so that it does not come down brushing anyone (metres).
constexpr float kElbowRoom = 0.4f;
/// How the nearest free place is looked for: rings this far apart (metres), out to the last, each tried this often.
constexpr float kRingSpacing = 0.5f, kFarthestRing = 12;
constexpr int kTriesOnARing = 16;
/// Scenery that it comes down through from above: buildings, trees, street furniture and fixtures.
constexpr LayerMask kSolidScenery = layerMask(layers::kBuildings, layers::kProps, layers::kTrees, layers::kScenery);
/// How far, in metres, what is drawn may reach out of what collides: the crown of a tree out of its trunk.
constexpr float kFarthestReach = 6;
/// Scenery no higher than this above where it is put down, in metres, such as a kerb, is not in the way.
constexpr float kStepOver = 0.5f;

MainControllerOpenWorld& hub() { return *MainControllerOpenWorld::instance; }

/// The box round a turned box, in the world.
Bounds boundsOf(const Shape& box, Pose pose) {
    Bounds bounds;
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f})
                bounds.include(pose.position + pose.rotation * (box.centre + box.size * Vec3{x, y, z}));
    return bounds;
}

/// Whether scenery stands in the column above that footprint, with all that it shows: a vehicle that came down there
/// would pass through the crown of a tree, though a walker meets only its trunk.
bool sceneryOver(Physics& physics, const Bounds& footprint) {
    const Vec3 reach{kFarthestReach, 0, kFarthestReach};
    const QueryFilter scenery{.layers = kSolidScenery};
    const auto over = [&](const Bounds& part) {
        return part.high.y > footprint.low.y + kStepOver && part.low.x < footprint.high.x &&
               footprint.low.x < part.high.x && part.low.z < footprint.high.z && footprint.low.z < part.high.z;
    };
    for (const Ref<Collider>& met :
         physics.overlapBox(footprint.centre(), footprint.size() + 2.0f * reach, kNoRotation, scenery)) {
        const Extent solid = met->bounds();
        if (over({solid.low, solid.high})) return true;
        for (const Ref<Model>& part : met->object().allInChildren<Model>())
            if (over(part->bounds())) return true;
    }
    return false;
}

/// All that the vehicle shows, round where it stands, and wide enough for its rotor to turn whichever way.
Bounds reachOf(const Object& vehicle, const Bounds& hull) {
    Bounds drawn = hull;
    for (const Ref<Model>& part : vehicle.allInChildren<Model>()) drawn.include(part->bounds());
    const Vec3 centre = vehicle.position();
    const float half =
        std::max({centre.x - drawn.low.x, drawn.high.x - centre.x, centre.z - drawn.low.z, drawn.high.z - centre.z});
    return {{centre.x - half, drawn.low.y, centre.z - half}, {centre.x + half, drawn.high.y, centre.z + half}};
}

/// Where the vehicle can come down: where it is, unless someone stands there, another vehicle has been left there or
/// scenery rises over it; then the nearest place round it that is clear of them. Failing that, where it is.
Vec3 roomFor(Object& vehicle) {
    const Pose spot = vehicle.pose();
    const Ref<Collider> hull = vehicle.get<Collider>();
    if (!hull || hull->shape().kind != Shape::Kind::Box) return spot.position;
    const Shape room = Shape::box(hull->shape().size + Vec3(2 * kElbowRoom, kFallRoom, 2 * kElbowRoom),
                                  hull->shape().centre - kUp * (kFallRoom / 2));
    const Shape body = Shape::box(hull->shape().size + Vec3(2 * kElbowRoom, 0, 2 * kElbowRoom), hull->shape().centre);
    // Passers-by are triggers: only the character and the vehicles are solids.
    const QueryFilter inTheWay{
        .layers = layerMask(layers::kPeople, layers::kVehicles), .triggers = true, .ignore = &vehicle};
    Physics& physics = vehicle.world().use<Physics>();
    const Bounds reach = reachOf(vehicle, boundsOf(body, spot));
    const auto clear = [&](Vec3 at) {
        const Vec3 shift = at - spot.position;
        return physics.overlap(room, {at, spot.rotation}, inTheWay).empty() &&
               !sceneryOver(physics, {reach.low + shift, reach.high + shift});
    };
    if (clear(spot.position)) return spot.position;
    for (float ring = kRingSpacing; ring <= kFarthestRing; ring += kRingSpacing)
        for (int n = 0; n < kTriesOnARing; ++n) {
            const Vec3 at =
                spot.position + spot.rotation * aroundAxis(kUp, 360.0f * float(n) / kTriesOnARing) * (kRight * ring);
            if (clear(at)) return at;
        }
    return spot.position;
}

} // namespace

void PhoneSetting::onEnable() {
    destcar = player->child(0);
    home.at(0)->setActive(true);
}

void PhoneSetting::inputdial(const std::string& digit) {
    callbtn->setActive(true);
    if (dialpadtxt.size() >= kLongestNumber) return;
    dialpadtxt += digit;
    UpdateDisplay();
}

void PhoneSetting::UpdateDisplay() { displayText->setText(dialpadtxt); }

void PhoneSetting::RemoveDigit() {
    if (dialpadtxt.empty()) return;
    dialpadtxt.pop_back();
    UpdateDisplay();
}

void PhoneSetting::homefun() {
    for (std::size_t app = kFirstApp; app <= kLastApp; ++app) home.at(app)->setActive(true);
    for (std::size_t screen = kFirstAppScreen; screen < home.size(); ++screen) home[screen]->setActive(false);
}

void PhoneSetting::EnableObject(Ref<Object> screen) {
    phone->setActive(true);
    Homebtn->setActive(true);
    screen->setActive(true);
}

void PhoneSetting::Cameraview() {
    EnableObject(home.at(kCameraScreen));
    displayImage->object().setActive(true);
    cameraToDisplay->object().setActive(true);
}

Vec3 PhoneSetting::deliveryPoint() const {
    if (hub().carControl) return hub().carControl->object().child(vehicleChild::kCarDelivery).position();
    if (hub().tankControl) return hub().tankControl->object().child(vehicleChild::kTankDelivery).position();
    if (hub().heliModel) return hub().heliModel->child(vehicleChild::kHeliDelivery).position();
    return destcar->position();
}

void PhoneSetting::carchange(const std::string& path) {
    if (!destcar) destcar = player->child(0);
    const Template parked = world().resource(path);
    if (!parked) return;
    Object& vehicle = world().spawn(parked, deliveryPoint(), destcar->rotation());
    vehicle.setPosition(roomFor(vehicle));
}

void PhoneSetting::GoToLocation(Ref<Object> target) {
    if (hub().carControl) {
        TargetPoint1 = target;
        logInfo("RCCCCCCCCCCCC");
        hub().carControl->setEnabled(false);
        callAfter<&PhoneSetting::RCCControlActive>(1);
    }
    if (hub().tankControl) hub().tankControl->object().setPose(target->pose());
    if (hub().heliModel) hub().heliModel->setPose(target->pose());
    if (hub().OnFootPlayer->active()) player->setPose(target->pose());
    putAway();
    hub().Auto_behindCam_on();
}

void PhoneSetting::RCCControlActive() {
    // The player may have left it in the meantime.
    if (!hub().carControl) return;
    hub().carControl->setEnabled(true);
    hub().carControl->placeAt(TargetPoint1->pose());
}

void PhoneSetting::sendCharacterTo(const Object& place) {
    player->setPose(place.pose());
    putAway();
}

void PhoneSetting::putAway() {
    VehicleEnterbtn->setActive(false);
    phoneset->setActive(false);
    btnmobile->setActive(true);
}

} // namespace brontar
