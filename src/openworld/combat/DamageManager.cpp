/*
 * Counts a vehicle's hit points down and wrecks it once. Projectile hits and blasts arrive through
 * `ApplyDamage`, while contact with something that crushes goes to `Dead` directly, whatever
 * points are left. The wreck is switched off, not destroyed, so that `ReSpawnCar` can bring the
 * same object back.
 */
#include "openworld/combat/DamageManager.h"

#include "openworld/Tags.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/police/WantedCaller.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/audio/Audio.h"

namespace brontar {
namespace {

constexpr std::string_view kCrushingTank = "Tank02(Clone)";

bool bearsName(const Object& vehicle, std::string_view name) {
    const auto names = vehicle.get<CarNames>();
    return names && names->CarName == name;
}

bool crushes(const Object& other) {
    return other.hasTag(tags::kMassile) || other.hasTag(tags::kBrontar) || other.name == kCrushingTank ||
           (other.hasTag(tags::kParkedCar) && bearsName(other, kCrushingTank));
}

} // namespace

void DamageManager::ApplyDamage(int damage) {
    logInfo("Butllllleeettt hitttt");
    if (wrecked_ || HP < 0) return;
    if (!HitSound.empty()) use<Audio>().playAt(random().pick(HitSound), object().position());
    HP -= damage;
    // From 100, hits of 20 leave 80, 60, 40 and 20, and the fifth reaches 0 and wrecks it.
    if (HP <= 0) Dead();
}

void DamageManager::Dead() {
    // The flag is set before anything else, so a further contact or hit adds no second kill with
    // the police until `ReSpawnCar` clears it.
    if (std::exchange(wrecked_, true)) return;
    MainControllerOpenWorld& hub = *MainControllerOpenWorld::instance;
    if (PoliceManager::instance) PoliceManager::instance->IncreaseKillCount();
    WantedCaller::callOn(object());
    logInfo("Car Destroy Deathhhhh");
    hub.BlastSoundFunc();
    if (Effect) {
        world().spawn(Effect, object().position(), object().rotation());
        hub.BlastSoundFunc();
    }
    hub.CarEnterBtn->setActive(false);
    object().setActive(false);
    if (bearsName(object(), "PolicCar01")) logInfo("PolicCar01111111");
}

void DamageManager::ReSpawnCar() {
    HP = kFullHP;
    wrecked_ = false;
    object().setActive(true);
}

void DamageManager::onContactEnter(const Contact& contact) {
    if (crushes(contact.other)) Dead();
}

} // namespace brontar
