// The monster runs by itself, the way the camera looks. This adds the player's steering, by button, swipe or key.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

class PlayerCharactersControl;
class PlayerCollidersScripts;

class PlayerUserControls : public Component {
public:
    bool leftButtonPressed = false, rightButtonPressed = false;

    void OnLeftButtonDown() { press(leftButtonPressed); }
    void OnLeftButtonUp() { leftButtonPressed = false; }
    void OnRightButtonDown() { press(rightButtonPressed); }
    void OnRightButtonUp() { rightButtonPressed = false; }
    void OnRageButtonClick();
    /// With no charge left it offers a video instead.
    void OnFireBreathsButtonClick();
    void FirebreathReward();

    void onStart() override;
    void onStep() override;

private:
    void press(bool& pressed);
    /// Positive to the right; 1 is a held button.
    float steering();
    void increasetext() { run(refillFirebreath()); }
    Routine refillFirebreath();

    Ref<PlayerCharactersControl> m_Character;
    Ref<PlayerCollidersScripts> m_ColliderScript;
    Ref<Object> m_Cam;
    /// Level, of the last step.
    Vec3 m_CamForward = kZero;
    Vec3 m_Move = kZero;
    bool rageKeyDown = false;
    /// The pixels a finger must move in a frame to count as a swipe.
    float touchDelta = 0;
    /// One timer for both buttons.
    float buttonPressTime = 0;
};

} // namespace brontar::maplevels
