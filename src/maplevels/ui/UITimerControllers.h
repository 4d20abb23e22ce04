// A level's countdown. It turns into the count of wrecked enemies, and opens the result when that is full.
#pragma once

#include "maplevels/ui/Fwd.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace brontar {
class Animator;
}

namespace brontar::maplevels {

class UIIngameLosing;
class UIIngameWinn;
class UILevelTasksTexts;

/// Sits on the clock's text, whose parent has the canvas group that hides it.
class UITimerControllers : public Component {
public:
    static inline Ref<UITimerControllers> instance;

    Ref<UIIngameWinn> uiIngameWin;
    Ref<UIIngameLosing> uiIngameLose;
    Ref<UILevelTasksTexts> uiLevelTasks;
    Color hurryColor = kRed;
    /// Checks between the last enemy's end and the result; there are two in a second.
    int winDelay = 0;
    /// Seconds left at the last tick.
    float timerTime = 300;

    /// One tick.
    void DoUpdateTimer();
    /// Shows the time or the enemies, and checks for the win.
    void UpdateTimerText(float time);

    void onWake() override { instance = this; }
    void onStart() override;

private:
    Routine tick();
    void hurry();
    void announceArmy();
    void checkForWin();
    void setVisible(bool visible);

    float LevelTime = 300;
    double m_StartTime = 0;
    Ref<ui::Text> timerText;
    Ref<Animator> timerAnim;
    Ref<ui::CanvasGroup> canvasGroup;
    /// The army has been announced.
    bool endTimeShown = false;
    bool isSimplifiedNoTimer = false;
};

} // namespace brontar::maplevels
