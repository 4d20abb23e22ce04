#include "openworld/hub/PhoneSetting.h"

#include "frame/Layers.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/kit/Car.h"
#include "platform/kit/Tank.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

constexpr std::size_t kLongestNumber = 11;

/// A delivery is put down a little above the ground, so the room it needs reaches this far below it (metres).
constexpr float kFallRoom = 1.5f;
/// Kept free round its hull, so that it does not come down brushing anyone (metres).
constexpr float kElbowRoom = 0.4f;
/// How the nearest free place is looked for: rings this far apart (metres), out to the last, each tried this often.
constexpr float kRingSpacing = 0.5f, kFarthestRing = 8;
constexpr int kTriesOnARing = 16;

MainControllerOpenWorld& hub() { return *MainControllerOpenWorld::instance; }

/// Where the vehicle can come down: where it is, unless someone stands there or another vehicle has been left there;
/// then the nearest place round it that is clear of them. Failing that, where it is.
Vec3 roomFor(Object& vehicle) {
    const Pose spot = vehicle.pose();
    const Ref<Collider> hull = vehicle.get<Collider>();
    if (!hull || hull->shape().kind != Shape::Kind::Box) return spot.position;
    const Shape room = Shape::box(hull->shape().size + Vec3(2 * kElbowRoom, kFallRoom, 2 * kElbowRoom),
                                  hull->shape().centre - kUp * (kFallRoom / 2));
    // Passers-by are triggers: only the character and the vehicles are solids.
    const QueryFilter inTheWay{
        .layers = layerMask(layers::kPeople, layers::kVehicles), .triggers = true, .ignore = &vehicle};
    Physics& physics = vehicle.world().use<Physics>();
    const auto clear = [&](Vec3 at) { return physics.overlap(room, {at, spot.rotation}, inTheWay).empty(); };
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
