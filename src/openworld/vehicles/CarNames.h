// The name on a parked vehicle, which is that of its drivable template; and what the vehicles have in common.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class CarNames : public Component {
public:
    explicit CarNames(std::string name = {}) : CarName(std::move(name)) {}

    std::string CarName;
};

inline constexpr std::array Spawn_CarNames{"PolicCar01", "RedCar",   "BlueCar02", "YellowCar",
                                           "WhiteCar",   "GreenCar", "BlackCar"};
inline constexpr std::array Spawn_HeliTankNames{"Heli01", "Tank02"};
inline constexpr const char* kMissionCar = "WhiteCar";

inline bool isHelicopter(std::string_view name) { return name == "Heli01" || name == "Heli02"; }
inline bool isTank(std::string_view name) { return name == "Tank01" || name == "Tank02"; }
/// Where the resources hold the parked template. The drivable one goes by the bare name.
inline std::string parkedPath(std::string_view name) { return "Dummy/" + std::string(name); }

/// The places of a drivable vehicle's children.
namespace vehicleChild {
/// Where the character stands after getting out.
inline constexpr int kDoorstep = 0;
inline constexpr int kHeliCameraSeat = 1;
inline constexpr int kGun = 6, kRockets = 7;
/// Where the phone delivers another vehicle.
inline constexpr int kCarDelivery = 8, kTankDelivery = 1, kHeliDelivery = 2;
} // namespace vehicleChild

} // namespace brontar
