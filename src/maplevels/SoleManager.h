// The one-of-a-kind rule of the managers that share the games manager's object.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

void reportMissing(const std::type_info& manager);
/// Destroys the copy's whole object. Only a stray one, which came without a games manager, is worth a warning.
void dismissCopy(Component& copy);

template <class Manager>
class SoleManager {
public:
    /// Empty, with a logged error, when there is none.
    static Ref<Manager> Instance() {
        if (!_instance) reportMissing(typeid(Manager));
        return _instance;
    }

protected:
    /// False for a second copy.
    static bool becomeInstance(Manager& manager) {
        if (_instance) dismissCopy(manager);
        else _instance = manager;
        return _instance == &manager;
    }

    static inline Ref<Manager> _instance;
};

} // namespace brontar::maplevels
