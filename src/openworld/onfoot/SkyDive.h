// The opening: the countdown in the plane, what the parachute means for the screen, and the others who jump.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class StartCutSceneScript : public Component {
public:
    Ref<ui::Text> countdownText;
    int countdownValue = 10;

    /// The cut scene calls it when the time is up.
    void AutoJumpFromPlane();
    void Disable_Me() { object().setActive(false); }

    void onStart() override { run(countDown()); }

private:
    Routine countDown();
};

/// Beside the character's `kit::Parachute`: the wind blows and the phone is away until he lands.
class ParachuteReports : public Component {
public:
    /// The whole interface has come up, as it does once in each visit.
    static inline bool& flightUiShown = perRun<bool>(false);

    static void showFlightUiOnce();

    void onWake() override;
};

class ParachuteHeightDisplay : public Component {
public:
    Ref<ui::Text> heightText;
    LayerMask groundLayer = 0;
    float initialHeight = 0;

    void onStart() override { initialHeight = object().position().y; }
    void onFrame() override;
};

/// An extra, who sheds his parachute at the first touch and is gone soon after.
class parachutenpcs : public Component {
public:
    Ref<Object> parachute;

    void onContactEnter(const Contact&) override;

private:
    Routine leave();
};

} // namespace brontar
