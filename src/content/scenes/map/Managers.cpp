/*
 * Puts the managers on one object and fills them: monster records from the art profiles, level
 * rules from the table, the sound bank and the upgrade tables. Records and rules keep the order of
 * their sources, so an index means the same on both sides. When a games manager is already in
 * charge, the level manager given back is the existing one, not the one just filled.
 */
#include "content/scenes/map/Managers.h"

#include "content/art/Monsters.h"
#include "content/art/Portraits.h"
#include "content/scenes/map/MapWidgets.h"
#include "content/sounds/Banks.h"
#include "frame/SharedKeys.h"
#include "maplevels/GamesManager.h"
#include "maplevels/UpgradesManagers.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/sound/SoundsManager.h"

namespace brontar::maplevels {
namespace {

// The first monster needs no stars, the second 16, the third 32, and so on.
constexpr int kStarsBetweenMonsters = 16;

// A table lists its values and then the price of each step between them, so it has one price fewer
// than values. Health has six values and five prices: going from 100 to 130 costs 300, and from
// 250 to 300 costs 2200. Keep the two lists in step when adding a value.
void fillTables(UpgradesManagers& upgrades) {
    // Each first step is within the first level's pay, and each table's top within two wins of the hard levels.
    upgrades.hpUpgrade = {{100, 130, 160, 200, 250, 300}, {300, 600, 1000, 1500, 2200}};
    upgrades.hpStartUpgrade = upgrades.hpUpgrade;
    upgrades.speedUpgrade = {{2.5f, 2.7f, 2.9f, 3.1f, 3.3f, 3.5f}, {350, 700, 1100, 1600, 2300}};
    upgrades.magnetUpgrade = {{2, 2.5f, 3, 3.5f, 4, 4.5f}, {250, 500, 800, 1200, 1700}};
    upgrades.magnetAccelUpgrade = {{0.1f, 0.14f, 0.18f, 0.22f, 0.26f, 0.3f}};
    upgrades.firebreathUpgrade = {{90}};
    upgrades.rageUpgrade = {{5}};
    upgrades.timerUpgrade = {{0}};
    upgrades.hpRefillUpgrade = {{25}};
}

MonstersData monsterRecord(int index) {
    MonstersData monster{.name = art::monsterProfile(index).name, .starsToUnlock = index * kStarsBetweenMonsters};
    // The portrait goes into every place first and the two button icons then replace it in theirs;
    // the other way round the portrait would wipe them out.
    monster.uiIcons.fill(art::monsterPortrait(index));
    monster.uiIcons[std::size_t(UIPlaces::BtnFireBreaths)] = widgets::sprite(Icon::Fire);
    monster.uiIcons[std::size_t(UIPlaces::BtnRage)] = widgets::sprite(Icon::Rage);
    return monster;
}

} // namespace

LevelManagers& addManagers(Scene& scene, const LevelTable& table) {
    scene.world().screen().setOrientation(Orientation::Automatic);
    Object& root = scene.create("GamesManager");
    auto& games = root.add<Quaddle::GamesManager>();
    for (int index = 0; index < kMonsterCount; ++index) games.monsterData.push_back(monsterRecord(index));

    auto& levels = root.add<LevelManagers>();
    for (const LevelPlan& plan : table) levels.levels.push_back(plan.rules);

    root.add<PersistentDataManagers>();
    root.add<SoundsManager>().sounds = sounds::bankEntries(sounds::kMapMusic);
    fillTables(root.add<UpgradesManagers>());
    return Quaddle::GamesManager::gm ? *LevelManagers::Instance() : levels;
}

} // namespace brontar::maplevels
