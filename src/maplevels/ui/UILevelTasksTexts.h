// The line that names a level's tasks one after the other, and the counters that follow them.
#pragma once

#include "maplevels/levels/Level.h"
#include "maplevels/ui/Fwd.h"
#include "platform/ui/Image.h"

namespace brontar {
class Animator;
}

namespace brontar::maplevels {

class BuildingsCounterWidgets : public Component {
public:
    /// The counter's own pictures of the common kinds of task. The rules show the task's picture in `imgTask`.
    ui::Sprite imgHouses, imgCars, imgDefault, imgBoats, imgCopters;
    Ref<ui::Image> imgTask;
    /// Nothing switches it: it stays as the layout left it.
    Ref<Object> imgStar;
    Ref<ui::Text> raizedCounter;
    /// Has the state "Blink".
    Ref<Animator> anim;
};

class UILevelTasksTexts : public Component {
public:
    static inline Ref<UILevelTasksTexts> instance;

    /// The headline, and the task line, which has an animator on or above it.
    Ref<ui::Text> txt, tasksText;
    /// By task.
    std::vector<Ref<BuildingsCounterWidgets>> counters;
    ByTaskType<ui::Sprite> taskImages;

    void UpdateValue(const TaskStats& stats, LevelTasksTypes lastUpdatedStat);
    /// Moves the task line on, if there is another.
    void CheckNextTask();
    void ShowEnemiesTask();
    void OnFireBreathClick();
    /// Sets the level's targets on normal to 0, in memory.
    void ResetTaskCounts();

    void onWake() override { instance = this; }
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    void showLine(const std::string& line);
    void hideCounters();

    std::vector<std::string> taskStringArray;
    std::size_t currentTaskShow = 0;
    bool armyInfoShown = false;
};

/// Lets the task line's animation ask for the next line.
class UITextTasksTrigger : public Component {
public:
    Ref<UILevelTasksTexts> levelTaskUI;

    void CheckNextTask() { levelTaskUI->CheckNextTask(); }
};

} // namespace brontar::maplevels
