/*
 * Runs the screen on which monsters are viewed, unlocked and chosen. Unlocks are kept in the
 * preferences, one key for each monster with 1 for unlocked, while the coins are in the save data.
 * Payment by video and payment by coins both end in unlock, which records the monster and goes
 * through checkplayer again, so that the buttons change and the monster becomes the stored choice.
 */
#include "maplevels/ui/PlayerSelection_MonsterSmash.h"

#include "ADstuff/Ads.h"
#include "frame/SharedKeys.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/SmallWidgets.h"
#include "maplevels/ui/UIManager.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {
namespace {

std::string unlockKey(int id) { return keys::kPlayerPrefix + toText(id); }

void logCoins() { logInfo("Radiationnnnssss" + toText(saved().coinCount)); }

} // namespace

void PlayerSelection_MonsterSmash::onEnable() {
    canvasplayers->setActive(true);
    maincamera->setActive(false);
}

void PlayerSelection_MonsterSmash::onStart() {
    clock().setTimeScale(1);
    // Monster 0 is free. Its key has to be written before the locks are drawn and before
    // checkplayer(0), as both read it.
    prefs().setInt(unlockKey(0), 1);
    for (int id = 0; id < std::ssize(LockImgs); ++id) LockImgs[std::size_t(id)]->setActive(!isUnlocked(id));
    checkplayer(0);
}

bool PlayerSelection_MonsterSmash::isUnlocked(int id) const { return prefs().getInt(unlockKey(id)) == 1; }

void PlayerSelection_MonsterSmash::checkplayer(int id) {
    Onplayers(id);
    // This follows the monster on show, even a locked one; the stored choice below changes only if
    // it is unlocked.
    selectedplayer = id;
    selectbtn->setActive(isUnlocked(id));
    unlockbtn->setActive(!isUnlocked(id));
    if (isUnlocked(id)) {
        showOnly(selectors, id);
        prefs().setInt(keys::kSelectedPlayer, id);
    } else {
        unlocktext->text = toText(unlockprices.at(std::size_t(id)));
    }
}

void PlayerSelection_MonsterSmash::Onplayers(int id) { showOnly(characters, id); }

void PlayerSelection_MonsterSmash::unlockplayer() {
    ads::askForVideo(*this, [this] { increasetext(); });
}

// The id is copied into the routine, so the unlock still goes to this monster if another is
// brought up during the wait.
void PlayerSelection_MonsterSmash::increasetext() { run(unlockAfterVideo(selectedplayer)); }

Routine PlayerSelection_MonsterSmash::unlockAfterVideo(int id) {
    co_await waitRealSeconds(1);
    unlock(id);
}

void PlayerSelection_MonsterSmash::unlockPlayer() {
    // Without this, a second press would take the price again for a monster already unlocked.
    if (isUnlocked(selectedplayer)) return;
    if (!saved().spend(unlockprices.at(std::size_t(selectedplayer)))) {
        logCoins();
        logInfo("notenoughmoney");
        return NotEnoughMoney->setActive(true);
    }
    unlock(selectedplayer);
    logCoins();
    UIManager::instance->EarningUpdate();
}

void PlayerSelection_MonsterSmash::unlock(int id) {
    LockImgs.at(std::size_t(id))->setActive(false);
    // The key must be set before checkplayer, which asks isUnlocked which buttons to show.
    prefs().setInt(unlockKey(id), 1);
    checkplayer(id);
}

void PlayerSelection_MonsterSmash::SelectPlayer() {
    prefs().setInt(keys::kSelectedPlayer, selectedplayer);
    LevelManagers::Instance()->PlayLevel();
}

void PlayerSelection_MonsterSmash::BackBtn() {
    object().setActive(false);
    modeSel->setActive(true);
    canvasplayers->setActive(false);
    maincamera->setActive(true);
}

} // namespace brontar::maplevels
