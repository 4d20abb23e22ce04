/*
 * Ends a drop: the parachute goes at once, and each engine climbs for its own random time of two
 * to four seconds.
 */
#include "maplevels/monster/LandingsPlatform.h"

#include "platform/animation/Tweens.h"

namespace brontar::maplevels {

void LandingsPlatform::OnLanded() {
    constexpr float kClimb = 10, kQuickestSeconds = 2, kSlowestSeconds = 4;
    if (std::exchange(isAlreadyLanded, true)) return;
    if (shute) shute->destroy();
    for (const Ref<Object>& engine : engines)
        use<Tweens>()
            .moveY(*engine, object().position().y + kClimb, random().range(kQuickestSeconds, kSlowestSeconds))
            .ease(Ease::InQuad)
            .then([platform = Ref<Component>(this)] {
                // The first engine to arrive removes the platform, so the later ones must find out
                // that it has gone.
                if (platform) platform->remove();
            });
}

} // namespace brontar::maplevels
