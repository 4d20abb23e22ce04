/*
 * Settles whether a vehicle takes part and how hard it hits, and carries that damage through the
 * gun to the monster. `EnemiesInit` chooses the damage, `arm` writes it into a shot, and the
 * bullet deals it on contact.
 */
#include "maplevels/monster/Enemies.h"

#include "maplevels/GamesManager.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/monster/Tags.h"

namespace brontar::maplevels {

constexpr float kBulletSeconds = 2, kHitEffectSeconds = 2, kGoneAfterHitSeconds = 1;

// Runs twice for a vehicle from a spawn point, which calls it before `onStart` does. It only
// derives from settings, so repeating it does no harm.
void Enemies::EnemiesInit() {
    if (!takesPart(playedLevel().dayTime, LevelDataClasss::levelMode)) {
        // Off at once, or it could still be run over, and counted, before the frame ends.
        object().setActive(false);
        object().destroy();
    }
    bulletDamage = byDifficulty(LevelDataClasss::levelMode, bulletDamageNormal, bulletDamageHM1, bulletDamageHM2);
}

EnemiesWeapons::EnemiesWeapons() : TurretGun(kMonsterTag) {}

void EnemiesWeapons::onFrame() {
    if (!Quaddle::GamesManager::gm->pauseMode) TurretGun::onFrame();
}

Ref<Object> EnemiesWeapons::aimPoint() const {
    // Looked up at each call, so the aim follows whichever monster is active.
    return MonsterSelectors::instance->Player->get<PlayerCollidersScripts>()->targetDummy;
}

void EnemiesWeapons::arm(Object& shot) {
    shot.get<Bullets>()->damage = _enemy->bulletDamage;
    // Limits a shot that meets nothing: at the default speed of 4 it flies 8 units.
    shot.destroy(kBulletSeconds);
}

void Bullets::onTriggerEnter(const Contact& contact) {
    if (contact.other.hasTag(kMonsterTag)) contact.other.get<PlayerCollidersScripts>()->DoDamage(damage);
    else if (!hitBuildings || !contact.other.hasTag(kBuildingTag)) return;
    world().spawn(hitFX, object().position()).destroy(kHitEffectSeconds);
    object().destroy(kGoneAfterHitSeconds);
}

} // namespace brontar::maplevels
