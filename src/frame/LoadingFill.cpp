#include "frame/LoadingFill.h"

#include "platform/ui/Text.h"

namespace brontar {

void LoadingFill::onStart() {
    instance = this;
    fillimg->setFill(0);
    run<&LoadingFill::fillimage>();
}

Routine LoadingFill::fillimage() {
    // Counted in whole steps: a sum of floats would fall short of 1 and take a step more.
    for (int step = 1; is_loading; ++step) {
        fillimg->setFill(float(step) / kSteps);
        co_await waitSeconds(delay);
        loading_text->text = "<size=35>" + toText(fillimg->fill() * 100, 0) + "%</size>";
        const int stage = (step - 1) * kStages / kSteps;
        for (int i = 0; i < kStages; ++i) Loading_T[std::size_t(i)]->setActive(i == stage);
        if (step == kSteps) is_loading = false;
    }
}

} // namespace brontar
