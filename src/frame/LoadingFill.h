// A plain loading display: a bar that fills in small steps, a percentage, and a marker for each fifth of the way.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class LoadingFill : public Component {
public:
    static inline Ref<LoadingFill> instance;
    static constexpr int kSteps = 125, kStages = 5;

    Ref<ui::Image> fillimg;
    Ref<ui::Text> loading_text;
    std::array<Ref<Object>, kStages> Loading_T;
    /// Scaled seconds to a step.
    float delay = 0.03f;
    /// Cleared when the bar is full; clear it to stop sooner.
    bool is_loading = true;

    void onStart() override;

private:
    Routine fillimage();
};

} // namespace brontar
