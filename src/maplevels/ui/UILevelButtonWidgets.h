// One level's button on the map.
#pragma once

#include "maplevels/ui/Fwd.h"
#include "maplevels/ui/StarRows.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

class UIWindowLockeds;
class UIWindowPlays;

class UILevelButtonWidgets : public Component, public StarRows {
public:
    /// From 1.
    int levelId = 1;
    Ref<ui::Text> textId, starsEarnedText, starsNeededText;
    Ref<UIWindowPlays> windowPlay;
    Ref<UIWindowLockeds> windowLocked;
    Ref<Object> imgLock, starsNormal;
    /// Both mark a level that the stars have just opened.
    Ref<Object> exclamationIcon, Selectors;
    /// Hidden while the play window is open.
    Ref<Object> levelSelection;

    /// Opens the play window of an unlocked level.
    void OnClick();
    /// Opens the window that sells the level.
    void OnLockClick();
    /// Unlocks the level if the stars reach, and shows how it stands.
    void refresh(int totalStars);

    void onStart() override;
};

} // namespace brontar::maplevels
