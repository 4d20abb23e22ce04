/*
 * Steps a bar and its text through percentages at a fixed pace.
 */
#include "frame/ProgressCount.h"

#include "platform/ui/Text.h"

namespace brontar {

void ProgressCount::show(int percent) const {
    if (bar_) bar_->setFill(float(percent) / 100);
    if (text_) text_->text = toText(percent) + "%";
}

Routine ProgressCount::count(ProgressCount display, int first, int last, float stepSeconds) {
    if (first == 0 && display.text_) display.show(0);
    for (int percent = first; percent <= last; ++percent) {
        // The wait comes first, so 0 to 99 at 0.04 s takes about 4 s.
        co_await display.wait_(stepSeconds);
        display.show(percent);
    }
}

} // namespace brontar
