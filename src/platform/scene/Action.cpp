#include "platform/scene/Action.h"

#include "platform/scene/Fault.h"

namespace brontar {

Actions& Actions::add(Action action) {
    list_.push_back(std::move(action));
    return *this;
}

Actions& Actions::add(const Actions& more) {
    list_.insert(list_.end(), more.list_.begin(), more.list_.end());
    return *this;
}

void Actions::run(float value) const {
    // A copy, since an action may rebind the control that runs it.
    for (const Action& action : std::vector(list_))
        guarded(typeid(Action), action.name.c_str(), [&] { action.call(value); });
}

} // namespace brontar
