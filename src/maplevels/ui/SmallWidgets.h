// Small pieces that the map and the levels share: notices, marks, highlights and pictures of the chosen monster.
#pragma once

#include "maplevels/GamesManager.h"
#include "maplevels/ui/Fwd.h"

namespace brontar::maplevels {

class UIInfosLabel : public Component {
public:
    Ref<ui::Text> infoText;
    /// Real seconds after which it hides by itself; 0 for never.
    float secondsShown = 0;

    void ShowInfo(const std::string& text);
    void Hide() { object().setActive(false); }

private:
    Routine hideInTime();
};

class UIMessages : public Component {
public:
    Ref<ui::Text> text;
    Ref<Object> GUIMonsterScreens;

    void ShowMessage(const std::string& message);
    void ShowNewMonster();
};

/// Must be on when its scene loads, or its first `Show` would wake it and so hide it again.
class UIExclamationWidgets : public Component {
public:
    void Show() { object().setActive(true); }
    void Hide() { object().setActive(false); }

    void onWake() override { Hide(); }
};

/// Keeps the image on its object showing the selected monster.
class UIImageChangers : public Component {
public:
    UIPlaces place = UIPlaces::IcoProgress;

    void UpdateSprite();

    void onWake() override;
    void onEnable() override { UpdateSprite(); }
    void onStart() override { UpdateSprite(); }

private:
    Ref<ui::Image> image;
};

/// Fits its rectangle to the screen's safe area, taking back a quarter of a notch's width on each side.
class SetCanvasBoundss : public Component {
public:
    /// In pixels from the bottom left.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Area&) const = default;
    };

    void ApplySafeArea(Area area);

    void onStart() override;

private:
    Ref<ui::Rect> panel;
    Area lastSafeArea;
};

/// Shows one of several highlights.
class SelectorOnOff : public Component {
public:
    static inline Ref<SelectorOnOff> instance;

    std::vector<Ref<Object>> Selector;

    void SelectorEnable(Ref<Object> Game_Obj);

    void onWake() override { instance = this; }
};

/// Shows the highlight of the furthest unlocked level.
class SelectorsActive : public Component {
public:
    /// By level.
    std::vector<Ref<Object>> Selectors;

    void onEnable() override;
};

/// Switches on the object at `index` and switches the others off.
void showOnly(const std::vector<Ref<Object>>& objects, int index);

} // namespace brontar::maplevels
