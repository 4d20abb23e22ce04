// A service may answer after the component that asked has gone.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

/// A callback that does nothing once `owner` has been destroyed.
template <class Call>
auto whileAlive(Component& owner, Call call) {
    return [alive = Ref<Component>(owner), call](const auto&... arguments) {
        if (alive) call(arguments...);
    };
}

} // namespace brontar
