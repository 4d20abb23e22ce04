/*
 * Each frame the gunner first turns its launcher by a share of the remaining angle and then counts
 * down to the next shot, so it fires whether or not the turn is complete.
 */
#include "smash/citysmash/Heliai_Shoot.h"

#include "platform/kit/Launcher.h"
#include "smash/citysmash/GamePlay_Handler.h"

namespace brontar {

void Heliai_Shoot::onStart() {
    if (GamePlay_Handler::instance) _playerTarget = GamePlay_Handler::instance->PlayerBrontar;
}

void Heliai_Shoot::onFrame() {
    if (!launcher || !_playerTarget) return;
    RotateTowardsPlayer();
    HandleShooting();
}

void Heliai_Shoot::RotateTowardsPlayer() {
    Object& mount = launcher->object();
    const Vec3 direction = normalized(_playerTarget->position() - mount.position());
    // A zero direction gives no heading to face, so the mount keeps its rotation.
    if (direction == kZero) return;
    mount.setRotation(blend(mount.rotation(), facing(direction), rotationSpeed * clock().delta()));
}

void Heliai_Shoot::HandleShooting() {
    _fireCooldown -= clock().delta();
    if (_fireCooldown > 0) return;
    launcher->shoot();
    // A rate of 4 shots a second puts 0.25 seconds between them.
    _fireCooldown = 1 / fireRate;
}

} // namespace brontar
