// The two glows of the monster's hide: that of the fire breath and that of rage.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

class PlayerCollidersScripts;

/// Also counts the fire breath down.
class FirebreathEmissions : public Component {
public:
    Color firebreathColor;

    void onStart() override;
    void onFrame() override;

private:
    Ref<PlayerCollidersScripts> playerColliderScript;
    MaterialPtr material;
    /// The colour that rage glows in, which the fire breath borrows the material from.
    Color restingGlow_;
};

class PlayerRageEmissions : public Component {
public:
    /// Scaled seconds between two looks at the monster's state.
    static constexpr float delay = 0.1f;

    TexturePtr emissionTexture;

    void onStart() override { run(glow()); }

private:
    Routine glow();
};

} // namespace brontar::maplevels
