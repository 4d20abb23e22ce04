// The hub's part in driving: getting out, firing a vehicle's weapons, and the vehicles on offer.
#include "ADstuff/Ads.h"
#include "openworld/hub/Followers.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/hub/PhoneSetting.h"
#include "openworld/missions/CarArrow.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/kit/Car.h"
#include "platform/kit/Launcher.h"
#include "platform/kit/Tank.h"

namespace brontar {
namespace {

// A vehicle with too few children, or with no launcher at that place, simply does not fire.
void fireChild(const Object& holder, int index) {
    if (index >= holder.childCount()) return;
    if (const auto launcher = holder.child(index).get<kit::Launcher>()) launcher->shoot();
}

} // namespace

MainControllerOpenWorld::HandOverHold::HandOverHold(MainControllerOpenWorld& hub) : hub_(hub) {
    ++hub.handOversUnderWay_;
    hub.handingOver = true;
}

MainControllerOpenWorld::HandOverHold::~HandOverHold() {
    // Two overlapping holds count to 2. The end of the first leaves 1 and the flag stays set; the
    // end of the second leaves 0 and clears it. The hub is tested because a routine may outlast
    // it.
    if (hub_) hub_->handingOver = --hub_->handOversUnderWay_ > 0;
}

Routine MainControllerOpenWorld::fadeOut() {
    // A local of the routine, so it lives across the wait and lets go when the fade ends.
    const HandOverHold hold(*this);
    Fade->setActive(true);
    co_await waitRealSeconds(kHandOverSeconds);
}

void MainControllerOpenWorld::CarOutFunc() {
    // Presses during a hand-over are dropped, as are presses on foot, when there is nothing to get
    // out of.
    if (!handingOver && (carControl || heliModel)) run(getOut());
}

Routine MainControllerOpenWorld::getOut() {
    // The flags change before the fade, but carControl and heliModel stay set until leaveVehicle,
    // which needs them to find the vehicle.
    incar = inheli = false;
    co_await fadeOut();
    // During the fade the player may have rolled into the portal, which hides the vehicle. A mission accepted in that
    // time brings its own car once he is out.
    if (controlled().activeSelf()) leaveVehicle();
}

void MainControllerOpenWorld::leaveVehicle() {
    // Without a vehicle, controlled() returns the character, and the lines below would destroy
    // him.
    if (!carControl && !heliModel) return;
    Object& vehicle = controlled();
    if (carArrow) {
        // The arrow is detached first, so that it does not go with the vehicle.
        carArrow->setParent(nullptr);
        carArrow->setPosition(kZero);
    }
    OnFootPlayer->setPosition(vehicle.child(vehicleChild::kDoorstep).position());
    vehicle.setActive(false);
    vehicle.destroy();
    if (triggeredCar) triggeredCar->setPose(vehicle.pose()).setActive(true);
    heliModel = nullptr;
    // From here on controlled() returns the character again.
    carControl = nullptr;
    incar = inheli = IsShooting = false;
    for (const auto& part : {HeliCamera, HeliCanvas, CarCamera, CarCanvas, CarExitBtn}) part->setActive(false);

    OnFootPlayer->setActive(true);
    PlayerCamera->setActive(true);
    followers::switchTo(*OnFootPlayer);
    followers::takeBearings();
}

Routine MainControllerOpenWorld::WaitForCar(Ref<Object> car) {
    co_await waitRealSeconds(1);
    // The car is tested only after the wait, since it may have gone in that second.
    if (car) car->setActive(true);
    if (CarArrow::arrow) CarArrow::arrow->ArrowParent->setActive(true);
}

// onFrame calls this in each frame while IsShooting is set. The car and the tank are tested
// separately, so both can fire in one call.
void MainControllerOpenWorld::ShootWeapon() {
    if (carControl && carControl->object().active()) {
        logInfo("SHotttttttttt");
        fireChild(carControl->object(), vehicleChild::kGun);
    }
    if (tankControl && tankControl->object().active()) {
        logInfo("SHotttttttttt tankkkk");
        fireChild(*tankControl->barrelExit, 0);
    }
}

void MainControllerOpenWorld::ShootRocket() {
    if (!kit::Car::driven) return;
    // The car that the kit reports as driven becomes the hub's own, so controlled() and
    // leaveVehicle then act on it too.
    carControl = kit::Car::driven;
    logInfo("ROckeetttttttt");
    fireChild(carControl->object(), vehicleChild::kRockets);
}

void MainControllerOpenWorld::SpawnCars() { offerVehicle(random().pick(Spawn_CarNames)); }

void MainControllerOpenWorld::SpawnHeliTabk() { offerVehicle(random().pick(Spawn_HeliTankNames)); }

void MainControllerOpenWorld::offerVehicle(std::string_view name) {
    // The countdown starts afresh, so that no timed offer follows directly on this one.
    AdTimer = 0;
    clock().setTimeScale(1);
    ads::askForBreak();
    phoneSetting->carchange(parkedPath(name));
}

} // namespace brontar
