// The result of a run, won or lost: lists each task with its star and its pay, pays the total, and offers to double it.
#pragma once

#include "maplevels/levels/Level.h"
#include "maplevels/ui/UIIngameEnding.h"
#include "platform/ui/Image.h"

namespace brontar::maplevels {

class UILevelTasksTexts;

/// One row of the result.
class UITaskStatsWidget : public Component {
public:
    Ref<ui::Text> taskText, incomeText;
    Ref<ui::Image> imgTask;
    Ref<Object> doneImage, failedImage, starImage;
};

class UIIngameWinn : public UIIngameEnding {
public:
    /// Carries a `UITaskStatsWidget`.
    Template widgetPrefab;
    Ref<Object> tasksContainer;
    Ref<ui::Text> bonusText, radCollectedText, totalText;
    Ref<Object> totalX2Text;
    Ref<ui::Button> x2Button;
    Ref<UILevelTasksTexts> _uILevelTasksText;
    /// By monster.
    std::vector<ui::Sprite> PlayerPose;
    Ref<ui::Image> WinPose;
    /// Of what was done or earned, and of a task that was missed.
    Color doneColor = kGreen, failedColor = kRed;

    /// A run has one result: later calls do nothing.
    void OnInit() override;
    /// Earns the stars, pays and saves.
    void FillTasks();
    /// A break, then the video that doubles the pay.
    void OnRewardedWatchClick();
    void OnRewardedVideoFinished();
    void OnRewardedVideoClosed(bool isFinished);

private:
    /// Turns the text green when `earned`.
    void showSum(ui::Text& text, const std::string& caption, int coins, bool earned) const;
    struct Row {
        std::string text;
        LevelTasksTypes type;
        bool done;
        int reward;
        /// Earned now or in an earlier run.
        bool star;
    };
    std::vector<Row> judgeRun();
    void addRow(const Row& row);
    /// The video opens only once the break is over.
    Routine watchAfterTheBreak();
    Routine showDoubling();

    int rewardTotal = 0;
    bool waitForRewardedVideoResultFlag = false;
    bool isRewardedVideoWatched = true;
    bool opened_ = false;
};

} // namespace brontar::maplevels
