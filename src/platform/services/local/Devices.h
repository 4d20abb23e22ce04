// The two devices that the game knows: a made-up one whose every run is the same, and the desktop it runs on.
#pragma once

#include "platform/core/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/local/Circumstances.h"

namespace brontar {

/// Its date starts at the same moment in every run and follows the game's real time.
class SimulatedDevice : public Device {
public:
    SimulatedDevice(const Circumstances& circumstances, const Clock& clock)
        : circumstances_(circumstances), clock_(clock) {}

    bool online() const override { return circumstances_.online; }
    Date now() const override;
    std::string name() const override { return "Simulated device"; }
    std::string model() const override { return circumstances_.model.value_or("Simulator"); }
    std::string graphicsChip() const override { return circumstances_.chip.value_or("Simulated chip"); }
    int memoryMb() const override;
    std::optional<MemoryReport> memoryReport() const override;
    bool hasApp(const std::string& package) const override { return circumstances_.installedApps.contains(package); }

protected:
    const Circumstances& circumstances_;

private:
    const Clock& clock_;
};

/// Tells the truth about its hardware and the date, but counts as online, so that the game plays with no network.
class DesktopDevice : public SimulatedDevice {
public:
    using SimulatedDevice::SimulatedDevice;

    Date now() const override;
    std::string name() const override { return "Desktop"; }
    std::string model() const override;
    /// Needs the window's GL context.
    std::string graphicsChip() const override;
    int memoryMb() const override;
    std::optional<MemoryReport> memoryReport() const override;
};

} // namespace brontar
