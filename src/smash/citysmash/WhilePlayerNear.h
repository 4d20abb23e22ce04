// Keeps a component enabled only while the player is inside this object's trigger.
#pragma once

#include "platform/scene/Component.h"
#include "smash/monster/Tags.h"

namespace brontar {

class WhilePlayerNear : public Component {
public:
    explicit WhilePlayerNear(Component& governed) : governed_(governed) { governed.setEnabled(false); }

    void onTriggerEnter(const Contact& contact) override { notice(contact, true); }
    void onTriggerLeave(const Contact& contact) override { notice(contact, false); }

private:
    void notice(const Contact& contact, bool near) {
        if (contact.other.hasTag(tags::kPlayer)) governed_->setEnabled(near);
    }

    Ref<Component> governed_;
};

} // namespace brontar
