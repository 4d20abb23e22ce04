// The loading scene: shows a bar while the scene it was asked for loads.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::ui {
class Image;
}

namespace brontar::maplevels {

class LevelLoaders : public Component {
public:
    /// Empty, a new player is taken to the current level and any other to the map.
    static inline std::string& levelToLoad = perRun<std::string>();

    Ref<ui::Image> progressBar;

    void onStart() override;

private:
    Routine load(std::string sceneName);
};

} // namespace brontar::maplevels
