// What brings a load down from the sky. On landing the parachute goes and the lift engines climb away.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

class LandingsPlatform : public Component {
public:
    Ref<Object> shute;
    std::vector<Ref<Object>> engines;

    /// Only the first call counts.
    void OnLanded();

private:
    bool isAlreadyLanded = false;
};

/// The same under a lootbox.
class ApcLandingPlatform : public LandingsPlatform {};

} // namespace brontar::maplevels
