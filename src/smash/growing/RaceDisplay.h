// The runner's read-outs: where the two racers are, what size the next obstacle asks for, and the cash smashed so far.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class AI_Enemy;
class Course;
namespace ui {
class Rect;
}

class RaceDisplay : public Component {
public:
    Ref<Course> course;
    Ref<AI_Enemy> rival;
    /// Each runs from the start line to the finish.
    Ref<ui::Slider> monsterProgress, rivalProgress;
    Ref<ui::Text> leadText, smashedText;
    /// Beside the size slider: the stretch of it that gets past the next obstacle.
    Ref<ui::Rect> fitBand;
    Ref<Object> growHint, shrinkHint;
    /// How far from an obstacle its hint comes up.
    float warningDistance = 150;

    void onStart() override;
    void onAfterFrame() override;

private:
    void showRace();
    void showObstacle();

    float cashAtStart_ = 0;
};

} // namespace brontar
