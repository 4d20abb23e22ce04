// The window from which a level is started: in one of its three difficulties or, once that is bought, in free play.
#pragma once

#include "maplevels/ui/StarRows.h"
#include "maplevels/ui/UIBaseWindows.h"
#include "platform/scene/Event.h"

namespace brontar::maplevels {

class UIMapScreens;

class UIWindowPlays : public UIBaseWindows, public StarRows {
public:
    static inline Ref<UIWindowPlays> instance;
    /// The last start was in free play. Levels read it long after this window has gone.
    static inline bool& FreeM = perRun<bool>(false);

    Ref<UIMapScreens> mapscreen;
    Ref<UIWindowNoCoinss> windowNoCoins;
    /// Each covers a start that is not open yet.
    Ref<Object> hardmode1Locker, hardmode2Locker, freeplayLocker;
    Ref<ui::Text> freeplayUnlockButtonText;
    /// The marks of normal, hard1, hard2 and free play.
    std::vector<Ref<Object>> modeSel;
    /// The index of the level shown.
    int Id = 0;
    /// Lets the layout describe the level whose index it carries.
    Event<int> levelShown;

    void Init(int iD);
    /// Opens again for the same level.
    void SelectInit();
    void UpdateLockers();
    void UpdateStars();

    void LevelStart() { start(LevelModeEnums::normal); }
    void LevelStartHard1() { start(LevelModeEnums::hard1); }
    void LevelStartHard2() { start(LevelModeEnums::hard2); }
    /// Both start free play in the difficulty played last, and differ only in the mark they show. Neither asks whether
    /// free play is bought: until it is, `freeplayLocker` lies over both, and the buy button on it goes with it.
    void FreeMode();
    void Freemode();
    /// Buys free play.
    void UnlockPressed();

    void onWake() override { instance = this; }

private:
    void start(LevelModeEnums mode);
    void startFreePlay(int mark);
};

} // namespace brontar::maplevels
