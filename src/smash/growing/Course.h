// What makes the runner a game of size: obstacles along the path that hold up a monster too small or too big for them.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

namespace kit {
class SplineFollower;
}

/// A hurdle or channel to stride over, a low passage to fit under, or both at once.
struct SizeObstacle {
    /// Distances along the path.
    float from = 0, to = 0;
    /// The slider values whose sizes get past it.
    float leastSetting = 0, mostSetting = 1;
};

/// On the monster, beside its level controller, and ahead of its path follower.
class Course : public Component {
public:
    enum class Need { Nothing, Grow, Shrink };

    /// In order along the path.
    std::vector<SizeObstacle> obstacles;
    float finishAt = 0;
    /// How far ahead of its feet the monster reaches, for each unit of its size.
    float reachPerSize = 0;

    float travelled() const;
    /// The one that it is at or coming to; null after the last.
    const SizeObstacle* next() const;
    /// What the next obstacle asks of the monster as it is now.
    Need need() const;
    bool heldUp() const { return heldUp_; }

    void onWake() override;
    void onStep() override;

private:
    Ref<kit::SplineFollower> follower_;
    bool heldUp_ = false;
};

} // namespace brontar
