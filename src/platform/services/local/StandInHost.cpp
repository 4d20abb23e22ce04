/*
 * Delivers posted answers one frame late through two queues, and shows and removes placeholder
 * objects.
 */
#include "platform/services/local/StandInHost.h"

#include "platform/scene/Fault.h"

namespace brontar {

void StandInHost::dismiss(Ref<Object>& shown) {
    if (!shown) return;
    shown->setActive(false);
    // The caller's reference is emptied before the object is destroyed.
    std::exchange(shown, nullptr)->destroy();
}

void StandInHost::notify(const std::string& text) {
    dismiss(notice_);
    notice_ = present("Notice", looks.notice, text);
}

void StandInHost::beginFrame() {
    for (const auto& answer : std::exchange(due_, {})) guarded(typeid(StandInHost), "answer", answer);
}

// An answer posted in frame 5 runs as frame 6 begins; one posted by that answer waits for frame 7.
void StandInHost::endFrame() { due_ = std::exchange(posted_, {}); }

} // namespace brontar
