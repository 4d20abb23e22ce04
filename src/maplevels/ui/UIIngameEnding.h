// The windows that lead out of a level: to its start, to the map, or on to the next.
#pragma once

#include "maplevels/ui/UIBaseWindows.h"

namespace brontar::maplevels {

class UIIngameEnding : public UIBaseWindows {
public:
    /// The one that does not fit the run's outcome is hidden.
    Ref<Object> frameWin, frameLose;
    Ref<Object> Loading;
    Ref<ui::Image> loadingSlider;

    virtual void OnInit();
    void OnLevelFinish(bool hasWon);
    void LevelRestart();
    /// Straight to the map.
    void LevelEnd();
    void OnContinue();
    /// To the map, behind a loading bar.
    void Home() { run(goHome()); }

protected:
    bool skipInterstitialOnce = false;

private:
    Routine goHome();

    bool isWin = false;
};

class UIIngameLosing : public UIIngameEnding {};
class UIIngamePausee : public UIIngameEnding {};

} // namespace brontar::maplevels
