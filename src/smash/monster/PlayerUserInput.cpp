/*
 * Steers the monster relative to its own heading: each step adds sideways input to the flattened
 * forward vector and passes the sum to PlayerMovement. A held turn button also zeroes SpeedValues,
 * so the monster turns on the spot.
 */
#include "smash/monster/PlayerUserInput.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "smash/monster/Hosts.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {

void PlayerUserInput::onWake() { m_Character = object().get<Player_Controller>(); }

void PlayerUserInput::onStart() {
    if (Camera::main(world())) m_Cam = object();
    else
        logWarning("Warning: no main camera found. character needs a Camera tagged \"MainCamera\", for camera-relative "
                   "controls.");
    groundDirection = {1, 0, 1};
    tempspeedvalue = m_Character->SpeedValues;
}

void PlayerUserInput::onStep() {
    // Without m_Cam the request stays zero and the monster stands still.
    if (m_Cam) m_Move = normalized(m_Cam->forward() * groundDirection) + sidewaysInput() * m_Cam->right();
    m_Character->PlayerMovement(m_Move, m_Character->raging());
}

// On the runner side the vertical axis alone steers. Elsewhere each button adds a full unit, so
// both together cancel out.
float PlayerUserInput::sidewaysInput() const {
    const Input& input = use<Input>();
    if (onRunnerSide(prefs())) return input.axis(kVerticalAxis);
    return input.axis(kHorizontalAxis) - float(leftButtonPressed) + float(rightButtonPressed);
}

void PlayerUserInput::holdTurn(bool& pressed, bool down) {
    pressed = down;
    m_Character->SpeedValues = down ? 0 : tempspeedvalue;
}

void PlayerUserInput::OnFireBreathButtonClick() {
    if (!m_Character->tryBreath()) m_Character->Watchvideo(Player_Controller::kFireChargesReward);
}

} // namespace brontar
