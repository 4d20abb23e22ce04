// Fits the game to the device: a graphics tier from its chip and memory, and the ad rules for particular models.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class MobileQualityManager : public Component {
public:
    static inline Ref<MobileQualityManager> Instance;
    /// The device's memory in MB; 0 until a manager has woken.
    static inline int& ram = perRun<int>(0);

    std::string deviceModel;
    /// The model, once a device rule has matched it.
    std::string DeviceMFound;

    /// Chooses a tier and applies it.
    void SetGraphicsQuality();
    /// Applies the lowest tier that this device has ever run at.
    void SetQuality();
    void ApplyLowSettings();
    void ApplyMediumSettings();
    void ApplyHighSettings();
    void ApplyVeryHighSettings();

    /// Applies the downloaded device lists, and reports the tiers and the rules that matched.
    void checkstringadmob();

    void onWake() override;

private:
    void CheckStatus();
    /// Whether the model contains one of the list's comma-separated fragments.
    bool modelIsIn(const std::string& list);
    void reportMatch(const std::string& event);
};

} // namespace brontar
