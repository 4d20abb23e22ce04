/*
 * Fills the City Smash panel with a grid of numbered level buttons, each under a lock that carries
 * a video button. The buttons start disabled and the video buttons hidden, and both are handed to
 * Menu in level order. The panel must already be in Menu's list.
 */
#include "content/scenes/menu/Parts.h"
#include "frame/SharedKeys.h"

namespace brontar::menu {
namespace {

using namespace widgets;

// Ten cells and nine gaps make 10 * 102 + 9 * 12 = 1128, which fits the board's 1190.
constexpr int kColumns = 10;
constexpr Vec2 kCell{102, 84}, kGap{12, 12};
/// Each row is hotter than the one before.
constexpr std::array kRowTones{kGreenTone, kTealTone, kBlueTone, kOrangeTone, kRedTone};

void addLevel(Menu& menu, Object& board, int index) {
    const int number = index + 1;
    // Index 23 is level 24 and lies in row 2, which is blue. The actions are listed in the order
    // the press needs them: choose the level, then show the loading, then let the scene in.
    ui::Button& level = button(board, "Level" + toText(number), gridCell(index, kColumns, kCell, kGap, 28),
                               kRowTones.at(std::size_t(index / kColumns)), Icon::None, toText(number),
                               {action<&Menu::NewBtnClick>(menu), action<&Menu::GameplayLoad>(menu, number),
                                action<&Menu::LoadingOn>(menu), action<&Menu::ActivateLoadedScene>(menu)});
    level.interactable = false;
    menu.Levels.emplace_back(level.object());

    // The video button goes with the lock.
    Object& lock = group(level, "Lock");
    // Menu's kLockChild names the lock by its place among the button's children, so the lock must
    // sit exactly there.
    lock.setSiblingIndex(Menu::kLockChild);
    icon(lock, "Padlock", at(kBottomRight, {-4, 7}, {32, 32}), Icon::Lock);
    Object& video = button(lock, "LevelVideo" + toText(number), centred(kCell), kPurpleTone, Icon::Video, "",
                           {action<&Menu::OffObjectAfterwatchvideo>(menu, index), action<&Menu::WatchLevelVideo>(menu)})
                        .object();
    video.setActive(false);
    // Grows in step with Levels, so the index given to the video's action fits both lists.
    menu.LevelsWatchVideo.emplace_back(video);
}

} // namespace

void fillLevelPanel(Menu& menu) {
    Object& root = *menu.Panels.at(Menu::kLevelPanel);
    addHeader(root, "CITY SMASH", goTo(menu, Menu::kModePanel));
    menu.LsText = addCash(root, "LsText");

    Object& board = popIn(panel(root, "Levels", centred({1190, 554}, {0, -30})));
    for (int index = 0; index < kCityLevelCount; ++index) addLevel(menu, board, index);
    label(board, "Hint", at(kBottom, {0, 16}, {1100, 34}),
          "Win a level to open the next, or watch a video to skip ahead.", kSmallestText, kCentre, kSoftText);
}

} // namespace brontar::menu
