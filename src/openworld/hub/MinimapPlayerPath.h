// The way that the player has come, drawn as a line for the minimap.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Line;

class MinimapPlayerPath : public Component {
public:
    Ref<Object> player;
    Ref<Line> line;
    /// Metres between points.
    float pointDistance = 0.5f;
    int maxPoints = 400;
    /// The world height of the line.
    float minimapHeight = 350;

    void onStart() override;
    void onFrame() override;

private:
    Vec3 onMap(Vec3 position) const { return {position.x, minimapHeight, position.z}; }

    Vec3 lastPos = kZero;
};

} // namespace brontar
