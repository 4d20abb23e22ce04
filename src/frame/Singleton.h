// A component of which there is one for the whole run. The first to wake stays; any later one destroys its object.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

template <class T>
class Singleton : public Component {
public:
    /// Makes a bare one when the run has none.
    static T& Instance(World& world) {
        if (!instance) instance = world.first<T>();
        if (!instance) instance = world.create(typeName(typeid(T))).template add<T>();
        return *instance;
    }

    void onWake() override {
        if (instance && instance.get() != this) return object().destroy();
        instance = static_cast<T*>(this);
        object().keepAcrossScenes();
    }

private:
    static inline Ref<T> instance;
};

} // namespace brontar
