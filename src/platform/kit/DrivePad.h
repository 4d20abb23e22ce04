// The player's driving controls. Put it on the canvas that holds them; while it is on, it drives the player's car.
// The on-screen stick and the steering keys always work, and Space is the handbrake. Bind a button's two events:
//     button.onDown.add(action<&kit::DrivePad::press>(pad, kit::Pedal::Accelerate));   // and `release` on the way up
#pragma once

#include "platform/kit/Car.h"

namespace brontar::kit {

enum class Pedal { Left, Right, Accelerate, Brake, Handbrake };

class DrivePad : public Component {
public:
    /// Empty while none is on.
    static inline Ref<DrivePad> current;

    void press(Pedal pedal) { held_.at(std::size_t(pedal)) = true; }
    void release(Pedal pedal) { held_.at(std::size_t(pedal)) = false; }
    DriveInput read() const;

    void onEnable() override { current = this; }
    void onDisable() override;

private:
    std::array<bool, 5> held_{};
};

} // namespace brontar::kit
