// The runner's rival. It runs straight for its end point, is resized by the gates it passes, and costs the player the
// level if it touches the finish first.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

inline constexpr const char* kGrowGateTag = "ScaleUp";
inline constexpr const char* kShrinkGateTag = "ScaleDown";

class AI_Enemy : public Component {
public:
    /// Units a second.
    static constexpr float kSpeed = 25;

    /// The body: this component's object or a part of it.
    Ref<Object> AIEnemy;
    Ref<Object> StartPosition, endPosition;

    /// Begins one more run; two at once move it twice as fast.
    void MoveToLevelEnd() { run(runToEnd()); }

    void onStart() override;
    void onTriggerEnter(const Contact& contact) override;
    void onContactEnter(const Contact& contact) override;

private:
    Routine runToEnd();
};

} // namespace brontar
