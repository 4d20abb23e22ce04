/*
 * Draws a pickup towards the monster and, on touch, books what it holds in the save and refreshes
 * the display. `CheckBonus` is the common path: it filters the toucher, calls the virtual
 * `CollectBonus`, which each kind of charge overrides, and then removes the pickup. The magnet in
 * `onStep` only closes the distance; it collects nothing by itself.
 */
#include "maplevels/monster/BonusCollectors.h"

#include "maplevels/UpgradesManagers.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/sound/SoundsManager.h"
#include "maplevels/ui/UIIngamesControllers.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"

namespace brontar::maplevels {
namespace {

constexpr float kMagnetWaitsSeconds = 0.5f;

void announceCharge(const ui::Button& button, const std::string& message) {
    playSound("RageCollected");
    UIIngamesControllers::instance->windowCollect->ShowInfo(message);
    button.object().get<Animator>()->play("RageAdd_Blink");
}

} // namespace

void BonusCollectors::onStart() {
    Player = MonsterSelectors::instance->Player;
    m_PlayerCollidersScripts = Player->get<PlayerCollidersScripts>();
    startTime = clock().time();
    acceleration = UpgradesManagers::instance->MagnetAccelValue();
}

// The speed grows by a fixed amount in each step within the radius: from 4, with a gain of 0.5, it
// is 6.5 after five steps. Outside the radius it falls back to 4, so the next pull starts slowly
// again.
void BonusCollectors::onStep() {
    if (clock().time() - startTime < kMagnetWaitsSeconds) return;
    if (distance(object().position(), Player->position()) > UpgradesManagers::instance->MagnetRadius()) {
        speed = kStartingSpeed;
        return;
    }
    speed += acceleration;
    object().setPosition(moveTowards(object().position(), Player->position(), speed * clock().delta()));
}

void BonusCollectors::CheckBonus(const Object& toucher) {
    // An inactive pickup has been collected already. Without this test a second contact before the
    // object is gone would count it twice.
    if (MonsterSelectors::instance->Player != &toucher || !object().activeSelf()) return;
    // It may be touched before it has started.
    m_PlayerCollidersScripts = toucher.get<PlayerCollidersScripts>();
    CollectBonus();
    object().setActive(false);
    object().destroy();
}

void BonusCollectors::CollectBonus() {
    playSound("CoinCollected");
    ++saved().coinCount;
    // Kept apart from the saved coins, because `LevelManagers` can set this tally back to zero
    // while the coins stay.
    ++LevelDataClasss::radCollected;
    LevelManagers::Instance()->OnCrashed(LevelTasksTypes::Radiation);
    m_PlayerCollidersScripts->UpdateCoins();
}

// Replaces the base version without calling it, so a charge brings no coin and counts for no
// radiation task.
void RageBonusCollectorss::CollectBonus() {
    ++saved().rageCount;
    m_PlayerCollidersScripts->UpdateRageButton();
    announceCharge(*UIIngamesControllers::instance->rageButton, "+1 RAGE!");
}

void FirebreathBonussCollectors::CollectBonus() {
    ++saved().firebreathCount;
    m_PlayerCollidersScripts->UpdateFirebreathButton();
    announceCharge(*UIIngamesControllers::instance->fireBreathButton, "+1 FIREBREATH!");
}

} // namespace brontar::maplevels
