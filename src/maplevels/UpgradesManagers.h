// What each upgrade is worth at the level the player has bought, and what its next step costs.
#pragma once

#include "maplevels/SoleManager.h"

namespace brontar::maplevels {

struct HelperUpgradesStruct {
    /// By upgrade level.
    std::vector<float> valuesArray;
    /// Of the step from each level to the next.
    std::vector<int> priceArray;

    int topLevel() const { return int(priceArray.size()); }
    /// A level outside the table reads its nearest end.
    float valueAt(int level) const;
};

class UpgradesManagers : public Component {
public:
    static inline Ref<UpgradesManagers> instance;

    HelperUpgradesStruct firebreathUpgrade, magnetUpgrade, magnetAccelUpgrade, rageUpgrade, speedUpgrade, timerUpgrade;
    /// The health that the upgrade screen shows, and the health that the monster starts with.
    HelperUpgradesStruct hpUpgrade, hpStartUpgrade;
    HelperUpgradesStruct hpRefillUpgrade;

    /// In degrees.
    float FirebreathAngle() const;
    float MagnetRadius() const;
    /// The speed that a pickup in flight gains in each physics step.
    float MagnetAccelValue() const;
    /// Seconds of rage to a charge.
    float RageTimerValue() const;
    /// A factor on the monster's speed.
    float SpeedValue() const;
    /// Seconds added to every countdown.
    float TimerValue() const;
    float HpAmount() const;
    float HpRefillValue() const;
    float startingHealth() const;

    void onWake() override;
};

} // namespace brontar::maplevels
