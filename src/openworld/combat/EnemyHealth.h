// A plain count of hit points, with an event for when they run out.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace brontar {

class EnemyHealth : public Component {
public:
    float health = 100;
    Event<Object&> OnDeath;

    void TakeDamage(float damage) {
        health -= damage;
        if (health <= 0) OnDeath.raise(object());
    }
    void ApplyDamage(float damage) { TakeDamage(damage); }
};

} // namespace brontar
