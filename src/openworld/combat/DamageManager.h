// The hit points of a vehicle or of anything else that blows up. Its death counts as a kill with the police.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace brontar {

class DamageManager : public Component {
public:
    static constexpr int kFullHP = 100;

    std::vector<SoundClip> HitSound;
    /// The blast and the wreck.
    Template Effect;
    int HP = kFullHP;

    void ApplyDamage(int damage);
    /// Only the first call counts, until it has been brought back.
    void Dead();
    void ReSpawnCar();
    bool wrecked() const { return wrecked_; }

    void onContactEnter(const Contact& contact) override;

private:
    bool wrecked_ = false;
};

} // namespace brontar
