// Shows how far the player has got in the runner.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class ScaleManModeStatUi : public Component {
public:
    Ref<ui::Text> lvlCompleted;
    Ref<ui::Image> lvlProgressBar;

    void onStart() override;
};

} // namespace brontar
