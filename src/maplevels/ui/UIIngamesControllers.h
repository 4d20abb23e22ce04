// The hub of a level's display: its buttons, its read-outs and its windows.
#pragma once

#include "maplevels/ui/SmallWidgets.h"

namespace brontar::maplevels {

class PlayerUserControls;
class UIIngameOpenLootbox;
class UIIngameWinn;
class UINoVideos;
class UIWindowWatchRewards;

class UIIngamesControllers : public Component {
public:
    static inline Ref<UIIngamesControllers> instance;

    /// Switched on when the display wakes. May be unset.
    Ref<Object> env;
    Ref<ui::Button> rageButton, fireBreathButton;
    Ref<ui::Text> coinsText, scoreText, hpText;
    /// Its group, two levels up, is hidden in free play.
    Ref<ui::Image> hpBar;
    Ref<Object> fpsCounter;
    Ref<Object> leftButton, rightButton;
    Ref<UIIngameWinn> uiIngameWin;
    /// For pickups, and for news of the level.
    Ref<UIInfosLabel> windowCollect, windowInfo;
    Ref<UIWindowWatchRewards> windowWatchAD;
    Ref<UINoVideos> windowNoVideo;
    Ref<Object> lootboxButton;
    Ref<UIIngameOpenLootbox> lootboxUI;

    void OnRageButtonClick();
    void OnFireBreathsButtonClick();
    void OnLeftButtonDown();
    void OnLeftButtonUp();
    void OnRightButtonDown();
    void OnRightButtonUp();
    /// Fades the steering buttons, the first time.
    void SendButtonsToFade();

    void onWake() override;
    void onStart() override;

private:
    Ref<PlayerUserControls> playerControl;
    bool isButtonsPressed = false;
};

} // namespace brontar::maplevels
