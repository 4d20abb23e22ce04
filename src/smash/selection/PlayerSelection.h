// The selection screen: shows one character at a time, and sells characters and their stat levels for cash.
#pragma once

#include "smash/selection/CharacterStats.h"

namespace brontar {

class ScoreManager;
namespace ui {
class Image;
class Text;
} // namespace ui

class PlayerSelection : public Component {
public:
    Ref<Object> selectbtn, unlockbtn;
    /// The upgrade buttons, their prices and the stat bars.
    Ref<Object> radupgrade, speedupgrade, healthupgrade, powerup;
    Ref<ui::Text> radtxt, spedtxt, healtxt, powertxt;
    Ref<ui::Image> fillrad, fillspeed, fillheal, fillpower;
    Ref<ScoreManager> scoreManager;
    Ref<ui::Text> unlocktext;
    std::vector<Ref<Object>> characters;
    /// By character.
    std::vector<int> unlockprices;
    /// By the level held before the purchase.
    std::vector<int> upgradeprices;
    /// On while the screen is open.
    Ref<Object> canvasplayers;
    /// Off while the screen is open.
    Ref<Object> maincamera;
    /// Played at `spawnPt` when another character comes up.
    Template newFx;
    Ref<Object> spawnPt;
    Ref<Object> NotEnoughMoney;

    void Nextbtn() { browse(1); }
    void Prevbtn() { browse(-1); }
    void unlockPlayer();
    void Upgraderadiation() { upgrade(Stat::Radiation); }
    void Upgradeseed() { upgrade(Stat::Speed); }
    void Upgradehealth();
    void Upgradepower() { upgrade(Stat::Power); }
    /// Makes the character shown the one to play.
    void SelectPlayer();

    void checkplayer(int id);
    void Onplayers(int id) { showOnly(characters, id); }

    void onEnable() override { showScreen(true); }
    void onStart() override;
    void onDisable() override { showScreen(false); }

private:
    void showScreen(bool open);
    void showStat(Stat stat, ui::Image& bar, Object& button, ui::Text& price);
    void browse(int step);
    void upgrade(Stat stat);
    bool unlocked() const;
    /// Takes the price from the cash, or says that there is too little.
    bool pay(int price);

    int selectedplayer = 0;
    Ref<Object> PrevFx;
};

} // namespace brontar
