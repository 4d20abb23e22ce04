// A radiation pickup. Once it has landed it flies to the monster when that comes near. It counts for nothing itself.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class MovetoPlayer : public Component {
public:
    Ref<Object> player;
    /// Armed: looking out for the monster.
    bool checkcistance = false;
    /// Its removal has been scheduled.
    bool destroy = false;
    /// Where it is flying.
    Vec3 pos = kZero;

    void Checkdistance() { checkcistance = true; }
    void Destroygameobject();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;
};

} // namespace brontar
