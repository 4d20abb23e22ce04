// Lets a button load a scene, at once or after a loading display has filled.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class LoadingFill;

class SceneLink : public Component {
public:
    /// Optional. Its object is switched on, and off again if there is no such scene.
    Ref<LoadingFill> display;

    void Open(std::string scene) { run(fillAndLoad(std::move(scene))); }

private:
    Routine fillAndLoad(std::string scene);
};

} // namespace brontar
