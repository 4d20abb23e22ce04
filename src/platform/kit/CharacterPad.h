// Drives a character from the screen: the stick moves him as the camera sees it, and he aims where it looks.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar::kit {

class Character;
class Fighter;
class OrbitCamera;
class Parachute;

class CharacterPad : public Component {
public:
    Ref<Character> character;
    Ref<Fighter> fighter;
    Ref<Parachute> parachute;
    Ref<OrbitCamera> camera;
    /// Anchored at the canvas's centre, and shown while he is armed. It jumps to whatever the weapon would go for,
    /// and its child `lockMark` then comes on.
    Ref<Object> crosshair, lockMark;

    // For the buttons.
    void jump();
    void pressAttack();
    void releaseAttack();
    void toggleAim();
    void openParachute();

    void onFrame() override;
    void onAfterFrame() override;

private:
    Vec3 pointInView() const;
    void aim();

    Ref<Object> locked_;
    float secondsToNextSearch_ = 0;
};

} // namespace brontar::kit
