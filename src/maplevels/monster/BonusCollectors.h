// The pickups that wrecked things leave: radiation, rage and fire breath. The monster's magnet draws them in.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

class PlayerCollidersScripts;

/// By itself, a pickup of radiation.
class BonusCollectors : public Component {
public:
    void CheckBonus(const Object& toucher);

    void onStart() override;
    void onStep() override;
    void onTriggerEnter(const Contact& contact) override { CheckBonus(contact.other); }

protected:
    virtual void CollectBonus();

    Ref<PlayerCollidersScripts> m_PlayerCollidersScripts;

private:
    static constexpr float kStartingSpeed = 4;

    Ref<Object> Player;
    float startTime = 0;
    float speed = kStartingSpeed;
    /// Speed gained in each physics step.
    float acceleration = 0;
};

class RageBonusCollectorss : public BonusCollectors {
    void CollectBonus() override;
};

class FirebreathBonussCollectors : public BonusCollectors {
    void CollectBonus() override;
};

} // namespace brontar::maplevels
