// Shows the stored cash on the selection screen.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

namespace ui {
class Text;
}

class ScoreManager : public Component {
public:
    Ref<ui::Text> score;
    int totalscore = 0;

    /// Also corrects a negative amount to 0.
    void UpdateCash();

    void onStart() override { UpdateCash(); }
};

} // namespace brontar
