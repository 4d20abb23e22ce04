/*
 * Puts up notices, swaps pictures and highlights, and fits a panel to the usable part of the
 * screen. The pieces work independently of one another, mainly by switching objects on and off.
 * Two of them also read shared state: the games manager for a sprite, and the save data for the
 * unlocked levels.
 */
#include "maplevels/ui/SmallWidgets.h"

#include "maplevels/save/PersistentDataManagers.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {

void UIInfosLabel::ShowInfo(const std::string& text) {
    infoText->text = text;
    object().setActive(true);
    // Each notice gets its full time: a countdown left from an earlier one would hide this one too
    // soon.
    stop<&UIInfosLabel::hideInTime>();
    if (secondsShown > 0) run<&UIInfosLabel::hideInTime>();
}

Routine UIInfosLabel::hideInTime() {
    co_await waitRealSeconds(secondsShown);
    Hide();
}

void UIMessages::ShowMessage(const std::string& message) {
    text->text = message;
    object().setActive(true);
}

void UIMessages::ShowNewMonster() {
    object().setActive(false);
    GUIMonsterScreens->setActive(true);
}

void UIImageChangers::onWake() {
    image = object().get<ui::Image>();
    if (!image) logWarning("No Image found for place " + std::string(nameOf(place)));
}

void UIImageChangers::UpdateSprite() {
    if (image && Quaddle::GamesManager::gm) image->sprite = Quaddle::GamesManager::gm->GetSprite(place);
}

void SetCanvasBoundss::onStart() {
    panel = object().get<ui::Rect>();
    if (!panel) return logInfo("No suitable panel for SetCanvasBoundss");
    const Vec4 margins = world().screen().unsafeMargins;
    const float left = margins[0], top = margins[1], right = margins[2], bottom = margins[3];
    const Vec2 safeSize = world().screen().size() - Vec2(left + right, top + bottom);
    // On a screen 2000 wide with margins of 80 left and right, the safe width is 1840. A quarter
    // of the left margin, 20, is regained on each side, so the area starts at 60 and is 1880 wide.
    const float regained = left / 4;
    const Area area{left - regained, bottom, safeSize.x + 2 * regained, safeSize.y};
    if (area != lastSafeArea) ApplySafeArea(area);
}

void SetCanvasBoundss::ApplySafeArea(Area area) {
    const Vec2 screen = world().screen().size();
    panel->wholeScreen = true;
    // Anchors are fractions of the screen: 60 of 2000 gives 0.03 on the left, and 1940 of 2000
    // gives 0.97 on the right.
    panel->anchorMin = Vec2(area.x, area.y) / screen;
    panel->anchorMax = Vec2(area.x + area.width, area.y + area.height) / screen;
    lastSafeArea = area;
}

void SelectorOnOff::SelectorEnable(Ref<Object> Game_Obj) {
    for (const Ref<Object>& highlight : Selector) highlight->setActive(false);
    Game_Obj->setActive(true);
}

void SelectorsActive::onEnable() {
    // Counts down from the highest level that both lists have, so the first unlocked one found is
    // the furthest. The index is tested before it is lowered, which keeps it from wrapping below 0
    // and copes with empty lists.
    for (std::size_t level = std::min(Selectors.size(), saved().levelData.size()); level-- > 0;)
        if (saved().levelData[level].unlocked) return Selectors[level]->setActive(true);
}

// An index outside the list switches everything off.
void showOnly(const std::vector<Ref<Object>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[std::size_t(i)]->setActive(i == index);
}

} // namespace brontar::maplevels
