/*
 * Shows the locks and stars of one level and starts it. `Init` stores the index that the other
 * methods read, then refreshes the window and announces the level through `levelShown`. A start
 * writes the static flag and mode first and loads afterwards; free play leaves the mode as it was.
 */
#include "maplevels/ui/UIWindowPlays.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UIMapScreens.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {

constexpr int kFreePlayMark = 3;

void UIWindowPlays::Init(int iD) {
    Id = iD;
    SelectInit();
}

void UIWindowPlays::SelectInit() {
    Show();
    UpdateLockers();
    UpdateStars();
    levelShown.raise(Id);
}

void UIWindowPlays::UpdateLockers() {
    const PersistentLevelDatas& entry = saved().level(Id);
    hardmode1Locker->setActive(!entry.isOpen(LevelModeEnums::hard1));
    hardmode2Locker->setActive(!entry.isOpen(LevelModeEnums::hard2));
    showOpenRows(entry);
    // What was bought stays open, and the button that buys it says what it takes.
    freeplayLocker->setActive(!entry.freeplay);
    freeplayUnlockButtonText->text = toText(levelAt(Id).freeplayCost);
}

void UIWindowPlays::UpdateStars() { showMarks(saved().level(Id)); }

void UIWindowPlays::start(LevelModeEnums mode) {
    FreeM = false;
    LevelDataClasss::levelMode = mode;
    LevelManagers::Instance()->LoadLevel(Id);
    showOnly(modeSel, int(mode));
}

void UIWindowPlays::FreeMode() { startFreePlay(int(LevelModeEnums::hard2)); }

void UIWindowPlays::Freemode() { startFreePlay(kFreePlayMark); }

void UIWindowPlays::startFreePlay(int mark) {
    FreeM = true;
    LevelManagers::Instance()->LoadLevel(Id);
    showOnly(modeSel, mark);
}

void UIWindowPlays::UnlockPressed() {
    // A failed spend changes no lock and opens the window for missing coins instead. After a
    // successful one the flag is saved before the cash and the lockers are shown anew.
    if (!saved().spend(levelAt(Id).freeplayCost)) return windowNoCoins->Init();
    saved().level(Id).freeplay = true;
    saved().Save();
    mapscreen->UpdateCash();
    UpdateLockers();
}

} // namespace brontar::maplevels
