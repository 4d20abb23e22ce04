/*
 * Settles a finished run: judges the tasks and the army, records stars, fills in the rows and
 * sums, and pays the total, all before the base class shows the window. A rewarded video then pays
 * the same total a second time. Two routines handle that and meet through a pair of flags: one
 * plays the video, the other waits for its result and shows the doubled sum.
 */
#include "maplevels/ui/UIIngameWinn.h"

#include "ADstuff/Ads.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UILevelTasksTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {
namespace {

std::string verbFor(LevelTasksTypes type) {
    switch (type) {
    case LevelTasksTypes::None: logWarning("Bad task type: " + nameOf(type)); return "";
    case LevelTasksTypes::Helicopters: return "Down";
    case LevelTasksTypes::Oiltanks: return "Blast";
    case LevelTasksTypes::Enemies: return "Eliminate";
    case LevelTasksTypes::Radiation: return "Collect";
    default: return "Crash";
    }
}

} // namespace

void UIIngameWinn::OnInit() {
    // FillTasks pays out, so a second pass would add the coins and the rows again.
    if (std::exchange(opened_, true)) return;
    FillTasks();
    UIIngameEnding::OnInit();
}

// Gives one row for each task, then one for the army. The stars are set directly in the save data
// through `record`, and reach the file when FillTasks saves.
std::vector<UIIngameWinn::Row> UIIngameWinn::judgeRun() {
    LevelManagers& levels = *LevelManagers::Instance();
    const Level& level = levels.GetCurrentLevel();
    PersistentLevelDatas& record = saved().level(levels.currentLevel);
    const LevelModeEnums mode = LevelDataClasss::levelMode;

    // With no difficulty nothing is asked for, and nothing is paid or earned.
    const bool paying = isDifficulty(mode);
    std::vector<Row> rows;
    for (std::size_t i = 0; i < level.tasks.size(); ++i) {
        const LevelTasks& task = level.tasks[i];
        if (!paying) logWarning("Bad level mode: " + toText(int(mode)));
        const bool waived = levels.isWaived(i);
        // A waived task has a target of 0, which a count of 0 already meets. It therefore counts
        // as done, and brings its star and reward if a difficulty is set.
        const int target = paying && !waived ? task.countIn(mode) : 0;
        const bool done = levels.stats[task.type] >= target;
        if (done && paying) record.earnTaskStar(mode, i);
        const std::string asked = verbFor(task.type) + " " + toText(target) + " " + nameOf(task.type);
        // The star is read from the record after any new one has been added, so one from an
        // earlier run still shows when the task fails this time.
        rows.push_back({waived ? "Complete level" : asked, task.type, done, paying ? task.rewardIn(mode) : 0,
                        paying && record.hasTaskStar(mode, i)});
    }
    const bool beaten = LevelDataClasss::armyIsBeaten();
    if (beaten && paying) record.earnEnemyStar(mode);
    rows.push_back({"Eliminate " + toText(LevelDataClasss::enemiesCount) + " enemies", LevelTasksTypes::Enemies, beaten,
                    paying ? level.enemiesRewardIn(mode) : 0, paying && record.hasEnemyStar(mode)});
    return rows;
}

// The colour is changed only for an earned sum; otherwise the text keeps the one it has.
void UIIngameWinn::showSum(ui::Text& text, const std::string& caption, int coins, bool earned) const {
    text.text = caption + toText(coins);
    if (earned) text.color = doneColor;
}

void UIIngameWinn::addRow(const Row& row) {
    const UITaskStatsWidget& widget = *world().spawn(widgetPrefab, *tasksContainer).get<UITaskStatsWidget>();
    widget.taskText->text = row.text;
    widget.taskText->color = row.done ? doneColor : failedColor;
    widget.imgTask->sprite = _uILevelTasksText->taskImages[row.type];
    showSum(*widget.incomeText, " ", row.done ? row.reward : 0, row.done);
    widget.doneImage->setActive(row.done);
    widget.failedImage->setActive(!row.done);
    widget.starImage->setActive(row.star);
}

void UIIngameWinn::FillTasks() {
    WinPose->sprite = PlayerPose.at(std::size_t(chosenMonster(prefs())));
    const std::vector<Row> rows = judgeRun();
    // The army's row is among these, so meeting all the tasks is not enough for the bonus.
    const bool flawless = std::ranges::all_of(rows, &Row::done);
    const LevelModeEnums mode = LevelDataClasss::levelMode;
    const int bonus = flawless && isDifficulty(mode) ? playedLevel().allTasksRewardIn(mode) : 0;
    // Suppose two tasks worth 100 and 150 are done, the army's row worth 200 is not, and 30
    // radiation was collected. The bonus is 0, and the total is 30 + 100 + 150 = 280.
    rewardTotal = bonus + LevelDataClasss::radCollected;
    for (const Row& row : rows) {
        addRow(row);
        if (row.done) rewardTotal += row.reward;
    }
    showSum(*bonusText, "All tasks complete bonus: ", bonus, flawless);
    showSum(*radCollectedText, "Radiation collected: ", LevelDataClasss::radCollected,
            LevelDataClasss::radCollected > 0);
    showSum(*totalText, "Total: ", rewardTotal, rewardTotal > 0);
    totalX2Text->setActive(false);
    // With a total of 0 there is nothing to double.
    x2Button->interactable = rewardTotal > 0;

    // Paid at once, so the plain total does not depend on the video or on how the window is left.
    saved().coinCount += rewardTotal;
    PlayerCollidersScripts::instance->UpdateCoins();
    saved().Save();
}

void UIIngameWinn::OnRewardedWatchClick() {
    add();
    // Switched off straight away, so that a second press cannot start another video for the same
    // run.
    x2Button->interactable = false;
    // Must be raised before showDoubling runs, or its loop would end at once and read the result
    // before there is one.
    waitForRewardedVideoResultFlag = true;
    run(watchAfterTheBreak());
    run(showDoubling());
}

Routine UIIngameWinn::watchAfterTheBreak() {
    // The break asked for by add() has to close first, so that the video does not start over it.
    co_await ads::waitForBreakToClose();
    co_await ads::watchVideo(
        *this, [this] { OnRewardedVideoFinished(); }, [this](bool paid) { OnRewardedVideoClosed(paid); });
}

// Waits in real seconds, because the open window holds the time scale at 0.
Routine UIIngameWinn::showDoubling() {
    while (waitForRewardedVideoResultFlag) co_await waitRealSeconds(1);
    if (!isRewardedVideoWatched) co_return;
    // rewardTotal itself stays as it was, so a total of 280 is shown here as 560.
    showSum(*totalText, "Total: ", 2 * rewardTotal, rewardTotal > 0);
    totalX2Text->setActive(true);
}

void UIIngameWinn::OnRewardedVideoFinished() {
    // The first payment was made in FillTasks; adding the same amount again makes it double.
    saved().coinCount += rewardTotal;
    saved().Save();
    PlayerCollidersScripts::instance->UpdateCoins();
    // Lowers the waiting flag with a good result, which lets showDoubling go on to the new sum.
    OnRewardedVideoClosed(true);
    logInfo("skipInterstitialOnce = true");
    // OnLevelFinish reads and clears this when the player leaves through LevelEnd or OnContinue.
    skipInterstitialOnce = true;
}

void UIIngameWinn::OnRewardedVideoClosed(bool isFinished) {
    // The result is stored before the waiting flag falls, as showDoubling reads it once the wait
    // is over.
    isRewardedVideoWatched = isFinished;
    waitForRewardedVideoResultFlag = false;
}

} // namespace brontar::maplevels
