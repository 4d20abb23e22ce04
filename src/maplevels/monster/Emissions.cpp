/*
 * Drives the glow of the monster's hide from the timers in `PlayerCollidersScripts`. Both
 * components write to the same material, so they take turns: the fire breath sets the glow in each
 * frame while `firebreathTime` runs, and the rage glow keeps off until that timer has run out.
 */
#include "maplevels/monster/Emissions.h"

#include "maplevels/monster/PlayerCollidersScripts.h"
#include "platform/render/Model.h"

namespace brontar::maplevels {
namespace {

constexpr float kBrightestGlow = 2;
constexpr float kGamma = 2.2f;

const MaterialPtr& hideOf(const Object& monster) { return monster.getInChildren<SkinnedModel>()->material; }

} // namespace

void FirebreathEmissions::onStart() {
    playerColliderScript = object().get<PlayerCollidersScripts>();
    material = hideOf(object());
    restingGlow_ = material->getColor("_EmissionColor");
}

void FirebreathEmissions::onFrame() {
    float& left = playerColliderScript->firebreathTime;
    if (left <= 0) return;
    // Brightens from 0 by 1 a second up to 2, and fades over the last second. With 0.25 seconds
    // left the intensity is 0.25, which the gamma lifts to about 0.53.
    const float intensity =
        left < 1 ? left : std::clamp(PlayerCollidersScripts::kFireBreathSeconds - left, 0.0f, kBrightestGlow);
    left -= clock().delta();
    material->setKeyword("_EMISSION", left > 0);
    // The frame that ends the breath puts the old colour back, or a later rage would glow in the
    // colour of fire.
    material->setColor("_EmissionColor", left > 0 ? firebreathColor * std::pow(intensity, 1 / kGamma) : restingGlow_);
}

Routine PlayerRageEmissions::glow() {
    const Ref<PlayerCollidersScripts> playerColliderScript = object().get<PlayerCollidersScripts>();
    const MaterialPtr material = hideOf(object());
    const TexturePtr originalTexture = material->texture;
    for (;;) {
        if (playerColliderScript->firebreathTime <= 0) {
            const bool raging = playerColliderScript->rageTime != 0;
            material->texture = raging ? emissionTexture : originalTexture;
            material->setKeyword("_EMISSION", raging);
        }
        co_await waitSeconds(delay);
    }
}

} // namespace brontar::maplevels
