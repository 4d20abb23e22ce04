// The level's countdown, which brings the tank wave when it runs out. It also ends a lost level.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class SpawnAfter;
namespace ui {
class Text;
}

class TimeHandler : public Component {
public:
    /// The level is lost.
    static inline bool& isTimeOver = perRun<bool>(false);
    /// Holds the countdown and the wave.
    static inline bool& isGamePaused = perRun<bool>(false);

    Ref<ui::Text> timeTM;
    /// Seconds for each level.
    std::vector<int> timeToCompleteLevels;
    /// Scaled seconds left.
    float timeToCompleteLevel = 0;
    Ref<Object> levelFailedPanel;
    /// These three give way to the failed panel.
    Ref<Object> game_controler;
    Ref<Object> canvas_Panel;
    Ref<Object> time_panel;
    Ref<Object> DeathEffect;
    /// From 0.
    int current_Level = 0;
    std::vector<Ref<SpawnAfter>> spawnAfterScripts;

    void Pasue();
    /// Releases every tank that is still waiting.
    void EnemySpawn();

    void onWake() override;
    void onStart() override;
    void onFrame() override;

private:
    Routine showFailure();

    /// Saves searching the scene on every frame after the time has run out.
    bool waveCame_ = false;
};

} // namespace brontar
