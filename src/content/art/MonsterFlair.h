// What is seen of a player's monster's doings, in every mode: the dust and jolt of its steps, its flame and its rage.
#pragma once

#include "content/art/Monsters.h"
#include "platform/render/Particles.h"
#include "platform/scene/Event.h"

namespace brontar::art {

/// Follows the rules' state, and changes none of it.
class MonsterFlair : public Component {
public:
    std::function<bool()> breathing, raging;
    /// Optional: while it holds, steps raise spray instead of dust, and the body sinks by `wadingDepth` (in heights)
    /// below the water's surface, where the monster goes on walking.
    std::function<bool()> wading;
    float wadingDepth = 0;
    /// For the sounds that go with it.
    Event<> flameLit;
    Event<bool> rageChanged;

    /// Goes on the body's rig, and listens to its animator. `fireReach` is in heights.
    static MonsterFlair& addTo(const Monster& body, Animator& animator, Color glow, float fireReach);

    void Footfall();
    void EndFlame() { flame_->stop(); }

    void onFrame() override;

private:
    void showFlame();
    void showRage();
    /// Sinks the rig, and keeps what rings out from its feet at the surface.
    void wade();

    Ref<Particles> flame_, aura_, rageRing_, footDust_, footSplash_;
    bool wasBreathing_ = false, wasRaging_ = false;
    /// In heights.
    float sunk_ = 0;
    Vec3 restingPlace_{0, 0, 0};
};

} // namespace brontar::art
