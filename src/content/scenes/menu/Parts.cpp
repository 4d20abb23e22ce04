/*
 * Gives the menu's panels their common pieces: the action that changes panel, the cash counter and
 * the header.
 */
#include "content/scenes/menu/Parts.h"

namespace brontar::menu {

using namespace widgets;

// The entry is looked up when the action is made, not when it runs.
Action goTo(Menu& menu, Menu::Panel panel) { return action<&Menu::EnablePanelsWoutLoad>(menu, menu.Panels.at(panel)); }

ui::Text& addCash(Object& panel, std::string name) {
    return counter(panel, std::move(name), at(kTopRight, {-28, -30}, {210, 56}), Icon::Coin);
}

void addHeader(Object& panel, std::string title, Action back) {
    backdrop(panel, "Shade", kInk.withAlpha(0.42f));
    ribbon(panel, "Title", at(kTop, {0, -20}, {480, 76}), std::move(title));
    roundButton(panel, "Back", at(kTopLeft, {28, -20}, {80, 80}), kBlueTone, Icon::Back, std::move(back));
}

} // namespace brontar::menu
