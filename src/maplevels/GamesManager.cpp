/*
 * Keeps a single games manager alive across scenes, starts the music once in a run and brings an
 * older save up to date. It also records the chosen monster, marks monsters as unlocked once their
 * stars are earned, and finds the chosen monster's pictures.
 */
#include "maplevels/GamesManager.h"

#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/sound/SoundsManager.h"

namespace brontar::maplevels {
namespace {

constexpr int kReturningPlayersGift = 5000;

void migrateToVersion2(PersistentDataManagers& save) {
    // The flag is saved together with the gift, so the gift cannot be paid again at a later start.
    if (save.version_2_0_0) return;
    if (save.timesLaunched > 1) save.coinCount += kReturningPlayersGift;
    save.version_2_0_0 = true;
    save.Save();
}

} // namespace

std::string_view nameOf(UIPlaces place) {
    // The names stand in the order of UIPlaces, so a new place needs its name at the same
    // position.
    static constexpr std::array kNames{"BtnFireBreaths", "BtnRage",      "IcoLevelHard", "IcoLevelInsane",
                                       "IcoLevelNormal", "IcoProgress",  "IcoShopRage1", "IcoShopRage2",
                                       "IcoShopRage3",   "WndLooseBack", "WndWinBack",   "Count"};
    return kNames.at(std::size_t(place));
}

namespace Quaddle {

void GamesManager::onWake() {
    if (gm) return object().destroy();
    gm = this;
    object().keepAcrossScenes();
}

void GamesManager::onStart() {
    soundManager = SoundsManager::Instance();
    if (!std::exchange(musicPlaying, true)) soundManager->PlayMusic("music");
    migrateToVersion2(saved());
}

void GamesManager::ChangeMonster(int monsterOffset) {
    saved().selectedMonster = monsterOffset;
    saved().Save();
}

bool GamesManager::UpdateMonsterUnlockStatus() {
    const int stars = saved().GetStarsCount();
    // The exchange returns the old flag, so this turns true only for a monster that was still
    // locked. No flag is ever cleared here.
    bool changed = false;
    for (std::size_t i = 0; i < monsterData.size(); ++i)
        if (stars >= monsterData[i].starsToUnlock)
            changed |= !std::exchange(saved().persistentMonstersData.at(i).unlocked, true);
    return changed;
}

const ui::Sprite& GamesManager::GetSprite(UIPlaces place) const {
    // As an unsigned value, -1 becomes huge, so the single comparison below catches negative
    // choices too and falls back to the first monster.
    const auto selected = std::size_t(saved().selectedMonster);
    return monsterData.at(selected < monsterData.size() ? selected : 0).GetSprite(place);
}

} // namespace Quaddle
} // namespace brontar::maplevels
