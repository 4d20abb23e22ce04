// The mission intro: reads the level's targets out one by one, shows the counters and vehicles that the level uses,
// and then starts play. It sits beside the countdown.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

namespace ui {
class Text;
}

class Levels_Statement : public Component {
public:
    static inline Ref<Levels_Statement> instance;

    /// The children of `VehiclesTarget`.
    enum VehicleGroup { kCarGroup, kHeliGroup, kTankGroup };
    /// The children of `UITarget`. The first two always show.
    enum Counter {
        kHeading,
        kBuildingCounter,
        kCarCounter,
        kHeliCounter,
        kTankCounter,
        kRadiationCounter,
        kGasCounter
    };

    Ref<ui::Text> missionTextMesh;
    Ref<Object> statementPanel;
    Ref<Object> controls;
    Ref<Object> VehiclesTarget;
    Ref<Object> UITarget;
    /// Switched on when the intro has run to its end.
    Ref<Object> All;
    /// One intro camera for each character.
    std::vector<Ref<Object>> cameraendpos;

    /// Ends the intro and starts play.
    void LevelPlay();
    void OnSelectedVirtualcamera();

    void onWake() override;
    void onStart() override;

private:
    struct Line {
        std::string text;
        float pauseBeforeSeconds = 0;
    };

    Routine readOut(std::vector<Line> lines);

    int selectedplayer = 0;
};

} // namespace brontar
