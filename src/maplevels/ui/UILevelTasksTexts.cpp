/*
 * Shows the tasks of the level being played as one line of text at a time and as a row of
 * counters. `onStart` builds the lines and first values; after that the level's change event
 * drives `UpdateValue` for as long as the component is enabled, while `CheckNextTask` moves the
 * line on. Tasks, counters and lines share one index, so there must be a counter for each task,
 * even one of type None.
 */
#include "maplevels/ui/UILevelTasksTexts.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/ui/UIIngamesControllers.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {

void UILevelTasksTexts::onEnable() {
    LevelManagers::onLevelStatsChanged.subscribe(
        *this, [this](const TaskStats& stats, LevelTasksTypes type) { UpdateValue(stats, type); });
}

void UILevelTasksTexts::onDisable() { LevelManagers::onLevelStatsChanged.unsubscribe(*this); }

void UILevelTasksTexts::onStart() {
    hideCounters();
    const std::vector<LevelTasks>& tasks = playedLevel().tasks;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const bool waived = LevelManagers::Instance()->isWaived(i);
        // The line starts after the last waived task: if task 0 is waived, it opens on task 1. If
        // the last task is waived, the index equals the number of lines and the text is left alone
        // below.
        if (waived) currentTaskShow = i + 1;
        counters.at(i)->object().setActive(tasks[i].type != LevelTasksTypes::None && !waived);
        counters.at(i)->imgTask->sprite = taskImages[tasks[i].type];
        taskStringArray.push_back((tasks[i].type == LevelTasksTypes::Radiation ? "Collect " : "Crash ") +
                                  toText(tasks[i].countIn(LevelDataClasss::levelMode)) + " " + nameOf(tasks[i].type));
    }
    // Empty stats give each counter its opening "0/target". None matches no counted task, so
    // nothing blinks.
    UpdateValue({}, LevelTasksTypes::None);
    if (currentTaskShow < taskStringArray.size()) tasksText->text = taskStringArray[currentTaskShow];
    txt->text = "Hit and Smash!";
    // Free play still names the tasks, but keeps no count of them.
    if (!playedLevel().freeplay) return;
    for (const auto& counter : counters) {
        counter->object().setActive(false);
        logInfo("offffffffffff");
    }
}

void UILevelTasksTexts::UpdateValue(const TaskStats& stats, LevelTasksTypes lastUpdatedStat) {
    const std::vector<LevelTasks>& tasks = playedLevel().tasks;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].type == LevelTasksTypes::None) continue;
        const BuildingsCounterWidgets& counter = *counters.at(i);
        const int done = stats[tasks[i].type], target = tasks[i].countIn(LevelDataClasss::levelMode);
        counter.raizedCounter->text = toText(done) + "/" + toText(target);
        if (done >= target) counter.raizedCounter->color = kGreen;
        if (lastUpdatedStat == tasks[i].type && counter.object().active()) counter.anim->play("Blink");
    }
    // The order of the test matters: the flag is set only once the tasks are done, so the news
    // appears once and is not used up by an earlier update.
    if (LevelManagers::Instance()->IsLevelTaskssDone() && !std::exchange(armyInfoShown, true))
        UIIngamesControllers::instance->windowInfo->ShowInfo("Well Done!\nGet ready for enemy assault");
}

void UILevelTasksTexts::CheckNextTask() {
    // With two lines the index goes from 0 to 1 and stays there, since 1 + 1 is not below 2.
    if (currentTaskShow + 1 < taskStringArray.size()) showLine(taskStringArray[++currentTaskShow]);
}

void UILevelTasksTexts::ShowEnemiesTask() {
    showLine("Crash " + toText(LevelDataClasss::enemiesCount) + " enemies!");
    hideCounters();
}

void UILevelTasksTexts::showLine(const std::string& line) {
    tasksText->text = line;
    tasksText->object().getInParents<Animator>()->play("TextTaskNew_Show");
}

void UILevelTasksTexts::hideCounters() {
    for (const auto& counter : counters) counter->object().setActive(false);
}

void UILevelTasksTexts::OnFireBreathClick() { UIIngamesControllers::instance->OnFireBreathsButtonClick(); }

void UILevelTasksTexts::ResetTaskCounts() {
    std::vector<LevelTasks>& tasks = playedLevel().tasks;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].type == LevelTasksTypes::None) continue;
        // This writes to the level's own data, which later updates read as well. The lines already
        // built in `taskStringArray` keep their old numbers.
        tasks[i].count = 0;
        counters.at(i)->raizedCounter->text = "0/0";
        counters.at(i)->raizedCounter->color = kWhite;
    }
}

} // namespace brontar::maplevels
