// The windows that open over the map. Each links itself to the map, which needs its no-coins window by then.
#pragma once

#include "content/scenes/map/LevelTable.h"
#include "content/scenes/map/MapWidgets.h"
#include "maplevels/GamesManager.h"
#include "maplevels/ui/StarRows.h"
#include "maplevels/ui/UIMapScreens.h"

namespace brontar::maplevels {

class UIDailyRewards;
class UIManager;

void addNoCoinsWindow(Object& canvas, UIMapScreens& map);
void addPlayWindow(Object& canvas, UIMapScreens& map, const LevelTable& table);
void addLockedWindow(Object& canvas, UIMapScreens& map);
void addUpgradeWindow(Object& canvas, UIMapScreens& map);
UIDailyRewards& addDailyWindow(Object& canvas, UIMapScreens& map);
/// The main panel, with the question that guards the reset, and the loading bar that leads back to the map.
void addMainPanel(Object& canvas, UIMapScreens& map, UIManager& menu);
/// Gives the object that opens the screen when switched on.
Object& addMonsterSelection(Scene& scene, UIMapScreens& map, Object& island, Quaddle::GamesManager& games);

/// One difficulty's row of stars, linked into `rows`.
Object& addStarRow(Parent parent, StarRows& rows, LevelModeEnums mode, const Place& place);

} // namespace brontar::maplevels
