// Keeps a body that drives itself on a path: it is turned back along the path and held within its width. Add it after
// whatever sets the body's velocity.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {
class SplinePath;
}

namespace brontar::kit {

class SplineFollower : public Component {
public:
    Ref<SplinePath> path;
    /// How far it may stray to either side.
    float halfWidth = 10;
    /// The share of its angle to the path that it loses in a second.
    float straightening = 6;

    float distance() const { return distance_; }
    /// To the right of the path.
    float offset() const { return offset_; }

    void onStep() override;

private:
    float distance_ = 0, offset_ = 0;
};

} // namespace brontar::kit
