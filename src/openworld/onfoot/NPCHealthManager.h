// The hit points of a pedestrian who was placed by hand, and what the game makes of the wandering ones.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace brontar {

class Animator;

class NPCHealthManager : public Component {
public:
    /// The last to wake. The wandering pedestrians borrow its death sound.
    static inline Ref<NPCHealthManager> Instance;

    int health = 100;
    Template deathFX;
    SoundClip deathSound;
    Ref<Animator> NPCAnimator;
    /// It stays set when he comes back.
    bool Dead = false;

    void TakeDamage(int damage);
    void Die();
    void NPCOff();
    void ActiveNpc() { object().setActive(true); }

    void onWake() override { Instance = this; }
    void onStart() override;
    void onTriggerEnter(const Contact& contact) override;
};

/// Beside the `kit::Pedestrians`: thins the crowd on small devices, and counts its dead.
class PedestrianReports : public Component {
public:
    void onWake() override;
};

} // namespace brontar
