/*
 * Passes a level's touch buttons on to the player's controls and sets up the display around them.
 * `onStart` fetches those controls from the selected player, so the button handlers work only
 * after it has run. Pressing either steering button also starts the fade of both.
 */
#include "maplevels/ui/UIIngamesControllers.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "maplevels/monster/PlayerUserControls.h"
#include "platform/animation/Animator.h"

namespace brontar::maplevels {

void UIIngamesControllers::onWake() {
    instance = this;
    if (env) env->setActive(true);
}

void UIIngamesControllers::onStart() {
    playerControl = MonsterSelectors::instance->Player->get<PlayerUserControls>();
    fpsCounter->setActive(Quaddle::GamesManager::gm->cheatMode);
    if (playedLevel().freeplay) hpBar->object().parent()->parent()->setActive(false);
}

void UIIngamesControllers::OnRageButtonClick() { playerControl->OnRageButtonClick(); }

void UIIngamesControllers::OnFireBreathsButtonClick() { playerControl->OnFireBreathsButtonClick(); }

void UIIngamesControllers::OnLeftButtonDown() {
    playerControl->OnLeftButtonDown();
    SendButtonsToFade();
}

void UIIngamesControllers::OnRightButtonDown() {
    playerControl->OnRightButtonDown();
    SendButtonsToFade();
}

void UIIngamesControllers::OnLeftButtonUp() { playerControl->OnLeftButtonUp(); }

void UIIngamesControllers::OnRightButtonUp() { playerControl->OnRightButtonUp(); }

void UIIngamesControllers::SendButtonsToFade() {
    // The flag is set and its old value tested in one step, so pressing left, right, left plays
    // the animation on the first press only.
    if (std::exchange(isButtonsPressed, true)) return;
    for (const Ref<Object>& button : {leftButton, rightButton}) button->get<Animator>()->play("ControlButton_Hide");
}

} // namespace brontar::maplevels
