// How buildings and props come apart, in every mode: the intact piece gives way to debris and an effect.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

/// One breakable part of a building. Any of its objects may be unset.
struct BreakStage {
    Ref<Object> buildingMesh;
    /// The debris, holding rigid bodies.
    Ref<Object> brokenMesh;
    Ref<Object> buildingFX;
    /// The part breaks once the hit points are at or below this.
    float hpTrigger = 0;

    void hideWreckage() const;
    /// Shows the effect and throws the debris. `lastTorque` is left as the last piece's.
    void burst(Vec3 force, Random& random, Vec3& lastTorque) const;
};

/// What a monster's blow in that direction throws a building's debris with: always mostly upwards.
Vec3 debrisForce(Vec3 direction);
/// Where a wrecked object's pickups come from: `lift` above the middle of its box, or its own place if it has none.
Vec3 dropPoint(const Object& wrecked, float lift);

/// Something that one touch breaks.
class Wreckable : public Component {
public:
    Ref<Object> buildingMesh;
    /// The debris, holding rigid bodies.
    Ref<Object> brokenMesh;
    Ref<Object> buildingFX;
    /// Scaled seconds from the break to the removal.
    float killTimer;
    bool isDisappearing = true;
    Ref<Collider> myCollider;

    bool intact() const { return buildingMesh->activeSelf(); }

    void onStart() override;

protected:
    explicit Wreckable(float secondsUntilRemoved) : killTimer(secondsUntilRemoved) {}

    /// Switches the collider off and the wreckage on, and has the object removed in time.
    void showWreckage();
    /// The same, and the intact piece goes and the debris flies up and along `direction`.
    void shatter(Vec3 direction);
};

} // namespace brontar
