// The pieces that the menu's scene is put together from.
#pragma once

#include "content/widgets/Widgets.h"
#include "frame/MainMenuController.h"

namespace brontar::menu {

using Menu = MainMenuController;

/// The living view behind the panels: the selected monster in the city. Gives the camera's object.
Object& addCityView(Scene& scene);

// Each fills its entry of the controller's `Panels`.
void fillModePanel(Menu& menu);
void fillLevelPanel(Menu& menu);

/// The "how to play" window. Gives the actions that open it.
Actions addGuide(Object& canvas);

enum class Mode { Runner, CitySmash, MonsterMap, OpenWorld };
/// A square picture of the mode.
Object& addIllustration(widgets::Parent parent, const ui::Place& place, Mode mode);

/// Goes to one of the controller's panels at once.
Action goTo(Menu& menu, Menu::Panel panel);
/// The cash in the top right corner.
ui::Text& addCash(Object& panel, std::string name);
/// Dims the view, and adds a title and a back button.
void addHeader(Object& panel, std::string title, Action back);

} // namespace brontar::menu
