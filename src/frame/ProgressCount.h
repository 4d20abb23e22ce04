// The count behind every progress bar of the game, which runs by the clock and not by any real work.
//     co_await ProgressCount(bar, text).run(0, 99, 0.04f);
#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class ProgressCount {
public:
    /// `waitSeconds` or `waitRealSeconds`.
    using Waiting = Pause (*)(float seconds);

    /// Either may be empty.
    ProgressCount(Ref<ui::Image> bar, Ref<ui::Text> text, Waiting wait = waitSeconds)
        : bar_(std::move(bar)), text_(std::move(text)), wait_(wait) {}

    /// Fills the bar that far, and writes "N%".
    void show(int percent) const;
    /// Shows each percentage from `first` to `last`, each after a wait, and ends as soon as it has shown the last.
    /// With a text, a count from 0 writes "0%" at once, so that what an earlier count left is never read; a bar alone
    /// waits for its first step. The routine carries its own copy of this object.
    Routine run(int first, int last, float stepSeconds) const { return count(*this, first, last, stepSeconds); }

private:
    static Routine count(ProgressCount display, int first, int last, float stepSeconds);

    Ref<ui::Image> bar_;
    Ref<ui::Text> text_;
    Waiting wait_;
};

} // namespace brontar
