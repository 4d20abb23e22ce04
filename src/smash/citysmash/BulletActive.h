// A turret's shot. It flies straight, and strikes only during the open world's monster mode.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class BulletActive : public Component {
public:
    Template hitFX;
    float damage = 0;
    /// Units a second.
    float speed = 100;
    /// Buildings stop it, unharmed.
    bool hitBuildings = false;

    void onFrame() override;
    void onContactEnter(const Contact& contact) override { strike(contact.other); }
    void onTriggerEnter(const Contact& contact) override { strike(contact.other); }

private:
    void strike(const Object& other);
    void hurt(const Object& victim, float amount);
    void burst();
};

} // namespace brontar
