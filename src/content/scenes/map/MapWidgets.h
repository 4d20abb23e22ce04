// Pieces of layout that the map and the levels share.
#pragma once

#include "content/widgets/Widgets.h"
#include "maplevels/levels/Level.h"
#include "maplevels/sound/SoundsManager.h"
#include "maplevels/ui/SmallWidgets.h"
#include "maplevels/ui/UIBaseWindows.h"

namespace brontar::maplevels {

using namespace widgets;

Icon iconOf(LevelTasksTypes type);
/// What the player knows a difficulty as.
const char* titleOf(LevelModeEnums mode);
Tone toneOf(LevelModeEnums mode);

/// A picture that follows the selected monster.
ui::Image& monsterPicture(Parent parent, const Place& place, UIPlaces which);
/// A notice that shows for a while and goes.
UIInfosLabel& infoLabel(Parent parent, std::string name, Icon which, const Place& place, float secondsShown);
/// What closes a window and lets time go on.
Actions closing(UIBaseWindows& window);
/// A small window with a picture, a few words and a button that closes it, for which the caller gives the actions.
ui::Button& fillNotice(const Window& notice, Icon which, std::string text);
inline constexpr Vec2 kNoticeSize{600, 380};

/// The switch of the map's sound, with a face for each state.
UISoundsToggles& addSoundToggle(Object& parent, const Place& place);

/// The buttons of the scene's windows click through the map's own bank, so that its sound switch silences them too.
/// The map's other buttons make no sound of their own.
void clickInWindows(Scene& scene);

} // namespace brontar::maplevels
