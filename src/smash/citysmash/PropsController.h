// A car, tank, helicopter or tree that one touch of the player breaks. The monster counts it, by its tag.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class PropsController : public Component {
public:
    Ref<Object> buildingMesh;
    /// The debris, holding rigid bodies.
    Ref<Object> brokenMesh;
    Ref<Object> buildingFX;
    /// Scaled seconds from the break to the removal.
    float killTimer = 1.2f;
    bool isDisappearing = true;
    /// A name in the sound bank, or empty.
    std::string destroySound;
    Ref<Collider> myCollider;

    /// Breaks it, throwing the pieces up and along `g`.
    void HandleUpdate(Vec3 g);
    bool intact() const { return buildingMesh->activeSelf(); }

    void onStart() override;
    void onContactEnter(const Contact& contact) override;
};

} // namespace brontar
