// Turns the stick and the two turn buttons into the monster's move request.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Player_Controller;

class PlayerUserInput : public Component {
public:
    Ref<Player_Controller> m_Character;
    /// The steering reference: the monster itself, or nothing in a scene without a main camera.
    Ref<Object> m_Cam;
    Vec3 m_Move = kZero;
    /// Flattens the forward vector.
    Vec3 groundDirection = kZero;
    bool leftButtonPressed = false;
    bool rightButtonPressed = false;
    /// The walking speed at the start, which releasing a turn button brings back.
    float tempspeedvalue = 0;

    void OnLeftButtonDown() { holdTurn(leftButtonPressed, true); }
    void OnLeftButtonUp() { holdTurn(leftButtonPressed, false); }
    void OnRightButtonDown() { holdTurn(rightButtonPressed, true); }
    void OnRightButtonUp() { holdTurn(rightButtonPressed, false); }
    /// Breathes fire, or offers a video when the charges have run out.
    void OnFireBreathButtonClick();

    void onWake() override;
    void onStart() override;
    void onStep() override;

private:
    void holdTurn(bool& pressed, bool down);
    float sidewaysInput() const;
};

/// The turn buttons' actions, for buttons that sit outside the monster.
class PlayerHandler : public Component {
public:
    Ref<Object> Player;

    void OnLeftButtonDown() { input().OnLeftButtonDown(); }
    void OnLeftButtonUp() { input().OnLeftButtonUp(); }
    void OnRightButtonDown() { input().OnRightButtonDown(); }
    void OnRightButtonUp() { input().OnRightButtonUp(); }

private:
    PlayerUserInput& input() const { return *Player->get<PlayerUserInput>(); }
};

} // namespace brontar
