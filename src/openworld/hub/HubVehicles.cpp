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
#include "platform/physics/Physics.h"

namespace brontar {
namespace {

void fireChild(const Object& holder, int index) {
    if (index >= holder.childCount()) return;
    if (const auto launcher = holder.child(index).get<kit::Launcher>()) launcher->shoot();
}

/// The vehicle's doorstep, or its roof when a wall is in the way.
Vec3 placeToStand(const Object& vehicle) {
    constexpr float kElbowRoom = 0.4f;
    const Vec3 doorstep = vehicle.child(vehicleChild::kDoorstep).position();
    const Vec3 from = vehicle.position() + kUp, way = doorstep + kUp - from;
    if (!vehicle.world().use<Physics>().sweepSphere(from, kElbowRoom, way, length(way), {.ignore = &vehicle}))
        return doorstep;
    const auto hull = vehicle.get<Collider>();
    return hull ? Vec3{from.x, hull->bounds().high.y + kElbowRoom, from.z} : from;
}

} // namespace

Routine MainControllerOpenWorld::fadeOut() {
    handingOver = true;
    Fade->setActive(true);
    co_await waitRealSeconds(kHandOverSeconds);
    handingOver = false;
}

void MainControllerOpenWorld::CarOutFunc() {
    if (!handingOver && (carControl || heliModel)) run(getOut());
}

Routine MainControllerOpenWorld::getOut() {
    incar = inheli = false;
    co_await fadeOut();
    // During the fade the player may have accepted a mission, which needs the car, or rolled into the portal, which
    // hides it.
    if (inMission && carControl) incar = true;
    else if (controlled().activeSelf()) leaveVehicle();
}

void MainControllerOpenWorld::leaveVehicle() {
    if (!carControl && !heliModel) return;
    Object& vehicle = controlled();
    if (carArrow) {
        carArrow->setParent(nullptr);
        carArrow->setPosition(kZero);
    }
    OnFootPlayer->setPose({placeToStand(vehicle), facing(flat(vehicle.forward()))});
    vehicle.setActive(false);
    vehicle.destroy();
    if (triggeredCar) triggeredCar->setPose(vehicle.pose()).setActive(true);
    heliModel = nullptr;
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
    if (car) car->setActive(true);
    if (CarArrow::arrow) CarArrow::arrow->ArrowParent->setActive(true);
}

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
    carControl = kit::Car::driven;
    logInfo("ROckeetttttttt");
    fireChild(carControl->object(), vehicleChild::kRockets);
}

void MainControllerOpenWorld::SpawnCars() { offerVehicle(random().pick(Spawn_CarNames)); }

void MainControllerOpenWorld::SpawnHeliTabk() { offerVehicle(random().pick(Spawn_HeliTankNames)); }

void MainControllerOpenWorld::offerVehicle(std::string_view name) {
    AdTimer = 0;
    clock().setTimeScale(1);
    ads::askForBreak();
    phoneSetting->carchange(parkedPath(name));
}

} // namespace brontar
