/*
 * Two of these components reach the monster through the level controller, one to face it and one
 * to place it, while the third only turns its own object.
 */
#include "smash/citysmash/SceneHelpers.h"

#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {

void LookPlayer::onEnable() {
    if (const Ref<GamePlay_Handler>& level = GamePlay_Handler::instance)
        player = level->PlayerBrontar->get<Player_Controller>()->aimPoint();
}

void LookPlayer::onFrame() {
    // Aiming at a point level with the object keeps it from tilting.
    if (player) object().lookAt(flat(player->position()) + kUp * object().position().y);
}

void PlayerSpawnPosition::onStart() {
    GamePlay_Handler::instance->PlayerBrontar->setPose(random().pick(spawnPositions)->pose());
}

void Rotator::onFrame() {
    // Setting both flags of an axis cancels its spin, as 1 - 1 = 0.
    const Vec3 sense{ForwardX - ReverseX, ForwardY - ReverseY, ForwardZ - ReverseZ};
    object().turnBy(sense * speed * clock().realDelta());
}

} // namespace brontar
