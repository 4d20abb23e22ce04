/*
 * Gathers keys, held buttons and swipes into one sideways amount each step, adds it to the
 * camera's level forward direction and hands the result to `PlayerCharactersControl`. Rage and
 * fire breath go to `PlayerCollidersScripts`, whose timers in turn decide whether steering counts
 * and how the monster moves. With no fire breath left, a video is asked for instead, and its
 * callback starts the routine that refills the count.
 */
#include "maplevels/monster/PlayerUserControls.h"

#include "ADstuff/Ads.h"
#include "maplevels/GamesManager.h"
#include "maplevels/monster/PlayerCharactersControl.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace brontar::maplevels {
namespace {

constexpr float kSwipeShareOfWidth = 0.0025f;
constexpr float kSteeringPerSwipedPixel = 0.1f;
/// A shorter press does not steer.
constexpr float kShortestHoldSeconds = 0.1f;
constexpr float kFireBreathParameter = 3;
constexpr int kRefilledFirebreaths = 2;

} // namespace

void PlayerUserControls::onStart() {
    if (const Ref<Camera> camera = Camera::main(world())) m_Cam = camera->object().root();
    m_Character = object().get<PlayerCharactersControl>();
    m_ColliderScript = object().get<PlayerCollidersScripts>();
    // A screen 1080 pixels wide gives a threshold of 2.7 pixels.
    touchDelta = float(world().screen().width()) * kSwipeShareOfWidth;
}

void PlayerUserControls::press(bool& pressed) {
    pressed = true;
    // Pressing the second button while the first is held restarts the wait for both.
    buttonPressTime = 0;
}

void PlayerUserControls::onStep() {
    if (Quaddle::GamesManager::gm->pauseMode) return;
    const Input& input = use<Input>();
    if (input.keyHeld("E")) OnFireBreathsButtonClick();
    const float sideways = steering();
    // The key's state in the last step is kept so that holding it calls `GoRage` once, not in
    // every step.
    if (input.keyHeld("R") && !rageKeyDown) m_ColliderScript->GoRage();
    rageKeyDown = input.keyHeld("R");

    if (m_Cam) {
        // Flattening before normalizing keeps the forward part at length 1, however steeply the
        // camera looks down.
        m_CamForward = normalized(flat(m_Cam->forward()));
        m_Move = m_CamForward + sideways * m_Cam->right();
    }
    if (input.keyHeld("LeftShift")) m_Move /= 2;
    m_Character->Move(m_Move, m_ColliderScript->rageTime > 0);
}

float PlayerUserControls::steering() {
    const Input& input = use<Input>();
    float sideways = input.axis(kHorizontalAxis);
    if (!input.touches().empty()) {
        const Touch& first = input.touches().front();
        if (first.phase == TouchPhase::Moved && std::abs(first.delta.x) >= touchDelta) {
            // A swipe lets go of both buttons, so they cannot add to it below. Twenty pixels to
            // the right give 2, twice what a held button gives.
            leftButtonPressed = rightButtonPressed = false;
            sideways = first.delta.x * kSteeringPerSwipedPixel;
        }
    }
    // The timer advances inside the condition, so it runs only while a button is held.
    if (leftButtonPressed && (buttonPressTime += clock().delta()) > kShortestHoldSeconds) sideways -= 1;
    if (rightButtonPressed && (buttonPressTime += clock().delta()) > kShortestHoldSeconds) sideways += 1;
    return m_ColliderScript->firebreathTime > 0 ? 0 : sideways;
}

void PlayerUserControls::OnRageButtonClick() { m_ColliderScript->GoRage(); }

void PlayerUserControls::OnFireBreathsButtonClick() {
    if (saved().firebreathCount <= 0) return FirebreathReward();
    if (m_ColliderScript->firebreathTime > 0 || m_ColliderScript->rageTime > 0) return;
    m_Character->m_Speed = 0;
    Animator& animator = *object().get<Animator>();
    animator.setFloat("FireBreathTime", kFireBreathParameter);
    animator.play("FireBreath");
    m_ColliderScript->FireBreaths();
}

void PlayerUserControls::FirebreathReward() {
    ads::askForVideo(*this, [this] { increasetext(); });
}

Routine PlayerUserControls::refillFirebreath() {
    co_await waitRealSeconds(1);
    // Sets the count rather than adding to it; `OnFireBreathsButtonClick` asks for the video only
    // when nothing is left.
    saved().firebreathCount = kRefilledFirebreaths;
    PlayerCollidersScripts::instance->UpdateFirebreathButton();
}

} // namespace brontar::maplevels
