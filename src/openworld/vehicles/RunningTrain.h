// Moves carriages round a closed track, from the station at its start.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class SplinePath;

class RunningTrain : public Component {
public:
    /// Its last point is its first.
    Ref<SplinePath> track;
    /// From the front.
    std::vector<Ref<Object>> carriages;
    /// Metres from the middle of one carriage to that of the next.
    float spacing = 12;
    /// Metres a second, and a second squared.
    float topSpeed = 20, acceleration = 4;

    /// Lines the carriages up with the first so far along the track.
    void standAt(float distance) const;

    void onEnable() override;
    void onFrame() override;

private:
    float travelled_ = 0, speed_ = 0;
};

} // namespace brontar
