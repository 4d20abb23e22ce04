// Takes a car or a helicopter round and round a closed route, for as long as it is in one piece.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Wreckable;

class Patrol : public Component {
public:
    /// In the world.
    std::vector<Vec3> route;
    /// The point it is heading for.
    std::size_t next = 0;
    /// Units a second.
    float speed = 8;
    /// Of the curve that it takes at a corner.
    float turnRadius = 5;

    void onWake() override;
    void onStep() override;

private:
    Ref<Wreckable> prop_;
};

} // namespace brontar
