/*
 * Shows the game's effects one at a time. still() builds one at a fixed place, and flying() hangs
 * it on an object that Circling carries round. Constructing kExhibits at program start adds them
 * all to the shared list.
 */
#include "Exhibits.h"

#include "content/art/Effects.h"

namespace brontar::gallery {
namespace {

// At 330 degrees (5.76 radians) and 17 units a second the circle has a radius of 17 / 5.76 = 2.95,
// so flying() starts 3 units to the side.
class Circling : public Component {
    void onFrame() override {
        object().turnBy(kUp * 330.0f * clock().delta());
        object().moveBy(object().forward() * 17.0f * clock().delta());
    }
};

// The framed space reaches from the ground up to size, so place lifts an effect into it: 0.55 for
// the portal in a height of 1.
Exhibit still(std::string name, float size, Template effect, Vec3 place = kZero) {
    return {std::move(name), [=](Object& root) { effect.build(root.create("Effect", place)); }, size};
}

Exhibit flying(std::string name, Template effect) {
    return {std::move(name),
            [=](Object& root) {
                effect.build(root.create("Effect", {-3, 3, 0}).add<Circling>().object());
            },
            6};
}

const Exhibits kExhibits{
    still("burst-dust", 1, art::dustBurst(1)),
    still("burst-explosion", 1.2f, art::explosion(1), kUp * 0.2f),
    still("burst-shockwave", 0.7f, art::shockwave(1)),
    still("burst-muzzle", 1.5f, art::muzzleFlash(1), kUp),
    still("burst-impact", 1.5f, art::bulletImpact(1), kUp),
    still("burst-splash", 1, art::waterSplash(1)),
    still("burst-confetti", 1, art::confetti(1)),
    still("burst-sparkle", 1.4f, art::pickupSparkle(1), kUp * 0.7f),
    still("loop-fire", 2.6f, art::fire(1)),
    still("loop-smoke", 3.5f, art::smokeColumn(1)),
    still("loop-breath", 0.7f, art::fireBreath(1), {0, 0.4f, -0.5f}),
    still("loop-rage", 1, art::rageAura(1)),
    still("loop-laser", 0.8f, art::laserBeam(1, 0.05f), {0, 0.4f, -0.5f}),
    still("loop-portal", 1, art::portalSwirl(1), kUp * 0.55f),
    flying("loop-missile", art::missileTrail(1)),
    flying("loop-streak", art::streak(0.6f)),
};

} // namespace
} // namespace brontar::gallery
