// Turns the player's kills into a wanted level of up to five stars. Each star switches on one more police spawner.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class PoliceManager : public Component {
public:
    static inline Ref<PoliceManager> instance;
    static constexpr int kTopLevel = 5;

    /// Joins at the fourth star, if that comes in the monster mode.
    Ref<Object> RobotAi;
    int wantedLevel = 0;
    /// The first `wantedLevel` of each are on.
    std::vector<Ref<Object>> stars, PoliceSpawners;
    int killCount = 0;
    double lastIncreaseTime = 0;
    /// False for `wantedLevelDelay` seconds after each raise.
    bool canIncreaseLevel = true;
    float wantedLevelDelay = 45;

    void IncreaseKillCount();
    void IncreaseWantedLevel();
    void ActivatePoliceSpawners();
    void UpdateStars();
    void ResetWantedLevel();

    void onWake() override;

private:
    void rearm() { canIncreaseLevel = true; }
};

} // namespace brontar
