/*
 * Stops time and puts the rival at its starting place, then moves it in a straight line to the
 * end, resizing it at the gates it passes. If it touches the finish before the player has
 * finished, time stops and the level restarts.
 */
#include "smash/growing/AI_Enemy.h"

#include "platform/animation/Animator.h"
#include "smash/growing/PlayerScale.h"

namespace brontar {
namespace {
constexpr float kArrivedWithin = 0.1f;
constexpr float kGrownSize = 15, kShrunkSize = 0.5f;
} // namespace

void AI_Enemy::onStart() {
    clock().setTimeScale(0);
    AIEnemy->setPosition(StartPosition->position());
    AIEnemy->get<Animator>()->setEnabled(true);
    MoveToLevelEnd();
}

Routine AI_Enemy::runToEnd() {
    // Ends within 0.1 units of the end point. While the time scale is 0 the step is 0, so the loop
    // keeps waiting without moving.
    while (distance(object().position(), endPosition->position()) > kArrivedWithin) {
        // The frame that stops time still has its length.
        const float seconds = clock().timeScale() > 0 ? clock().delta() : 0;
        object().setPosition(moveTowards(object().position(), endPosition->position(), kSpeed * seconds));
        co_await waitFrame();
    }
}

// Sizes are set, not multiplied: two grow gates in a row still give 15, and a shrink gate after
// them gives 0.5.
void AI_Enemy::onTriggerEnter(const Contact& contact) {
    if (contact.other.hasTag(kGrowGateTag)) AIEnemy->setLocalScale(kGrownSize);
    if (contact.other.hasTag(kShrinkGateTag)) AIEnemy->setLocalScale(kShrunkSize);
}

void AI_Enemy::onContactEnter(const Contact& contact) {
    if (!contact.other.hasTag(kFinishTag) || PlayerScale::instance->finished) return;
    clock().setTimeScale(0);
    PlayerScale::instance->HideAllLevels();
    PlayerScale::instance->RestartLevel();
}

} // namespace brontar
