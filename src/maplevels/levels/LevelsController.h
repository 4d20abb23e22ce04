// Turns a level's light to night, where its record says so.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

class LevelsController : public Component {
public:
    Color nightLightColor, nightFogColor, nightAmbientColor;

    void onStart() override;
};

} // namespace brontar::maplevels
