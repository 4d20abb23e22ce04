// Marks something as worth destruction points.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class WantedCaller : public Component {
public:
    explicit WantedCaller(float points = 0) : wantedValue(points) {}

    float wantedValue;
    /// For wrecks and blasts, which appear at the moment the points are earned.
    bool callsWhenEnabled = false;

    void CallWanted();
    /// Calls the one on `victim`, if it has one.
    static void callOn(const Object& victim);

    void onEnable() override;
};

} // namespace brontar
