// Shows on the screen where its object is, through whichever camera is the main one. Out of view, its indicator waits
// near the edge and points the way.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar::kit {

class Waypoint : public Component {
public:
    /// A widget anchored at its canvas's centre. It is switched off whenever this component is.
    Ref<Object> indicator;
    /// Both optional. The pointer points up at rest, and shows only at the edge.
    Ref<Object> pointer;
    Ref<ui::Text> distanceText;
    /// Metres above the object.
    float height = 3;
    /// It shows only between these distances from the camera.
    float nearest = 10, farthest = 2000;
    /// The share of the screen that it keeps within, clear of the controls.
    Vec2 reach{0.56f, 0.42f};

    void onAfterFrame() override;
    void onDisable() override;
};

} // namespace brontar::kit
