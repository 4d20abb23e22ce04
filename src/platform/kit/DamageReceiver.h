// How the kit's weapons and vehicles hurt things, without knowing what those things are.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace brontar::kit {

struct Blow {
    float damage = 0;
    Vec3 point = kZero;
    /// The way it travels.
    Vec3 direction = kZero;
    /// The shooter, if there is one and it still exists.
    Ref<Object> attacker;
};

/// Takes the blows that land on the colliders on and below its object, while enabled.
/// Either derive from it, or add it as it is and listen.
class DamageReceiver : public Component {
public:
    Event<const Blow&> struck;

    virtual void receive(const Blow& blow) { struck.raise(blow); }
};

/// Hands the blow to the nearest receiver on or above `target`. False if there is none.
bool strike(const Object& target, const Blow& blow);

struct Blast {
    Vec3 centre = kZero;
    float radius = 0;
    /// At the centre; it falls to a third at the edge.
    float damage = 0;
    /// The speed (m/s) given to a light body at the centre. Heavy ones get less.
    float shove = 0;
    /// Neither hurt nor shoved.
    Ref<Object> attacker;
};

/// Hurts each receiver and shoves each body in reach, once.
void explode(World& world, const Blast& blast);

} // namespace brontar::kit
