/*
 * Handles the deaths of two kinds of pedestrian. One placed by hand takes trigger hits, dies, lies
 * for a while, vanishes and is switched on again, each stage scheduling the next; for those of the
 * kit, PedestrianReports subscribes to its events. Both paths end in reportDeath.
 */
#include "openworld/onfoot/NPCHealthManager.h"

#include "ADstuff/MobileQualityManager.h"
#include "openworld/Tags.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/police/WantedCaller.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/kit/Pedestrians.h"

namespace brontar {
namespace {

constexpr int kHitDamage = 100;
constexpr float kSecondsLying = 4, kSecondsAway = 45;
constexpr int kSmallDeviceUpToMb = 3999, kPedestriansOnSmallDevices = 3;

// The three effects are independent: a missing clip or hub drops the cry, but the kill is still
// counted and the victim still passed to WantedCaller.
void reportDeath(const Object& victim, const SoundClip& cry) {
    if (cry && MainControllerOpenWorld::instance) MainControllerOpenWorld::instance->audioSource->playOnce(cry);
    if (PoliceManager::instance) PoliceManager::instance->IncreaseKillCount();
    WantedCaller::callOn(victim);
}

} // namespace

void NPCHealthManager::onStart() { NPCAnimator = object().get<Animator>(); }

void NPCHealthManager::onTriggerEnter(const Contact& contact) {
    const bool shot = contact.other.hasTag(tags::kBullet) || contact.other.hasTag(tags::kMissile);
    if (Dead || !(shot || contact.other.hasTag(tags::kBrontar))) return;
    // Damage equals the default health, so one hit is enough: 100 - 100 = 0, and Die runs at 0 or
    // below.
    TakeDamage(kHitDamage);
    if (shot) contact.other.destroy();
}

void NPCHealthManager::TakeDamage(int damage) {
    health -= damage;
    if (health <= 0) Die();
}

void NPCHealthManager::Die() {
    Dead = true;
    if (deathFX) world().spawn(deathFX, object().position());
    reportDeath(object(), deathSound);
    NPCAnimator->setTrigger("Hit");
    callAfter<&NPCHealthManager::NPCOff>(kSecondsLying);
}

void NPCHealthManager::NPCOff() {
    object().setActive(false);
    // With 4 seconds lying and 45 away, he is back about 49 seconds after the hit.
    callAfter<&NPCHealthManager::ActiveNpc>(kSecondsAway);
}

void PedestrianReports::onWake() {
    kit::Pedestrians& pedestrians = *object().get<kit::Pedestrians>();
    pedestrians.starting.subscribe(*this, [](kit::Pedestrians& starting) {
        // The limit is inclusive: 3999 gets the cap of 3, 4000 keeps the configured crowd.
        if (MobileQualityManager::Instance && MobileQualityManager::ram <= kSmallDeviceUpToMb)
            starting.maxPedestrians = kPedestriansOnSmallDevices;
    });
    pedestrians.dying.subscribe(*this, [](kit::Pedestrian& victim) {
        logInfo("Pedestrian Hitttttttttttt");
        reportDeath(victim.object(), NPCHealthManager::Instance ? NPCHealthManager::Instance->deathSound : SoundClip{});
    });
}

} // namespace brontar
