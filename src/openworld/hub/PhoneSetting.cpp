#include "openworld/hub/PhoneSetting.h"

#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/kit/Car.h"
#include "platform/kit/Tank.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

constexpr std::size_t kLongestNumber = 11;

MainControllerOpenWorld& hub() { return *MainControllerOpenWorld::instance; }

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
    if (const Template parked = world().resource(path)) world().spawn(parked, deliveryPoint(), destcar->rotation());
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
