// Gives the camera on its object a view distance for each layer.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class ManualCameraClipping : public Component {
public:
    struct LayerClipDistance {
        std::string layerName;
        /// 0 or less takes the default when the object wakes.
        float clipDistance = 0;
    };

    float defaultClipDistance = 1000;
    std::array<LayerClipDistance, 32> layerClipDistances;

    void ResetToDefaults();
    /// The default for a layer that does not exist.
    float GetClipDistanceForLayer(int layerIndex) const;
    void SetClipDistanceForLayer(int layerIndex, float distance);

    void onWake() override;
    void onStart() override { apply(); }

private:
    bool isLayer(int index) const { return std::size_t(index) < layerClipDistances.size(); }
    /// Moves the camera's far clip out if a layer needs it.
    void apply();
};

} // namespace brontar
