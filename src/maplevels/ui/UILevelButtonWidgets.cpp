/*
 * Draws a level's button from its save entry and opens the play or the unlock window for it.
 * `levelId` counts from 1, but the save data, the level table and the windows count from 0, hence
 * `levelId - 1` throughout.
 */
#include "maplevels/ui/UILevelButtonWidgets.h"

#include "ADstuff/Ads.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UIWindowLockeds.h"
#include "maplevels/ui/UIWindowPlays.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {

void UILevelButtonWidgets::onStart() { textId->text = "Level " + toText(levelId); }

void UILevelButtonWidgets::OnClick() {
    logInfo("Level button " + toText(levelId) + " pressed");
    if (!saved().level(levelId - 1).unlocked) return;
    ads::askForBreak();
    levelSelection->setActive(false);
    windowPlay->Init(levelId - 1);
}

void UILevelButtonWidgets::OnLockClick() { windowLocked->Init(levelId - 1); }

void UILevelButtonWidgets::refresh(int totalStars) {
    PersistentLevelDatas& entry = saved().level(levelId - 1);
    const int starsNeeded = levelAt(levelId - 1).unlockStarsCost;
    // True only in the refresh that opens the level: at a cost of 10, 12 stars mark a locked
    // level, and the next refresh clears the marks.
    const bool newlyOpened = !entry.unlocked && totalStars >= starsNeeded;
    entry.unlocked |= newlyOpened;

    Selectors->setActive(newlyOpened);
    exclamationIcon->setActive(newlyOpened);
    imgLock->setActive(!entry.unlocked);
    starsNormal->setActive(entry.unlocked);
    showMarks(entry);
    showOpenRows(entry);
    starsEarnedText->text = toText(totalStars) + "/";
    starsNeededText->text = toText(starsNeeded);
}

} // namespace brontar::maplevels
