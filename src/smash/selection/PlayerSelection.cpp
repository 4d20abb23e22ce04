/*
 * Shows one character with its stats and handles purchases, with cash, unlocks and levels kept in
 * the preferences. Browsing and buying both end in checkplayer, which redraws the whole screen
 * from the stored values. Purchases go through pay first, so nothing is granted when the cash
 * falls short.
 */
#include "smash/selection/PlayerSelection.h"

#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "smash/selection/ScoreManager.h"

namespace brontar {
namespace {

constexpr const char* kRefusal = "notenoughmoney";

std::string unlockKey(int character) { return keys::kPlayerPrefix + toText(character); }

} // namespace

void PlayerSelection::showScreen(bool open) {
    if (canvasplayers) canvasplayers->setActive(open);
    if (maincamera) maincamera->setActive(!open);
}

void PlayerSelection::onStart() {
    // The first character is free, so there is one to play from the start.
    prefs().setInt(unlockKey(0), 1);
    checkplayer(selectedCharacter(prefs()));
}

bool PlayerSelection::unlocked() const { return prefs().getInt(unlockKey(selectedplayer), 0) == 1; }

void PlayerSelection::checkplayer(int id) {
    Onplayers(id);
    // Must precede the lines below, as unlocked and showStat work on selectedplayer.
    selectedplayer = id;
    selectbtn->setActive(unlocked());
    unlockbtn->setActive(!unlocked());
    if (!unlocked()) unlocktext->text = toText(unlockprices.at(std::size_t(id)));
    showStat(Stat::Radiation, *fillrad, *radupgrade, *radtxt);
    showStat(Stat::Speed, *fillspeed, *speedupgrade, *spedtxt);
    showStat(Stat::Health, *fillheal, *healthupgrade, *healtxt);
    showStat(Stat::Power, *fillpower, *powerup, *powertxt);
}

void PlayerSelection::showStat(Stat stat, ui::Image& bar, Object& button, ui::Text& price) {
    const int level = statLevel(prefs(), stat, selectedplayer);
    // At level 3 the bar is at 0.6 and the fourth price shows. At the top level there is no next
    // price, so the list is not read.
    const bool forSale = unlocked() && level < kTopStatLevel;
    bar.setFill(float(level) / kTopStatLevel);
    button.setActive(forSale);
    if (forSale) price.text = toText(upgradeprices.at(std::size_t(level)));
}

void PlayerSelection::browse(int step) {
    if (PrevFx) PrevFx->destroy();
    PrevFx = world().spawn(newFx, spawnPt->position());
    const int count = int(characters.size());
    // Adding count keeps the sum from going negative: with 5 characters, stepping back from 0
    // gives 4 and stepping on from 4 gives 0.
    checkplayer((selectedplayer + step + count) % count);
}

bool PlayerSelection::pay(int price) {
    const int cash = prefs().getInt(keys::kScore, 0);
    // Cash equal to the price is enough and leaves 0.
    if (cash < price) {
        logInfo(kRefusal);
        NotEnoughMoney->setActive(true);
        return false;
    }
    prefs().setInt(keys::kScore, cash - price);
    scoreManager->UpdateCash();
    return true;
}

void PlayerSelection::unlockPlayer() {
    if (unlocked()) return logInfo(kRefusal);
    if (!pay(unlockprices.at(std::size_t(selectedplayer)))) return;
    prefs().setInt(unlockKey(selectedplayer), 1);
    checkplayer(selectedplayer);
}

void PlayerSelection::Upgradehealth() {
    logInfo("health updateddddd");
    upgrade(Stat::Health);
}

void PlayerSelection::upgrade(Stat stat) {
    const int level = statLevel(prefs(), stat, selectedplayer);
    // The level is tested first, so at the top neither the price list nor the cash is touched.
    if (level >= kTopStatLevel || !pay(upgradeprices.at(std::size_t(level)))) return;
    storeStatLevel(prefs(), stat, selectedplayer, level + 1);
    checkplayer(selectedplayer);
}

// Does not check the unlock itself; checkplayer hides the select button for a locked character.
void PlayerSelection::SelectPlayer() { prefs().setInt(keys::kSelectedPlayer, selectedplayer); }

} // namespace brontar
