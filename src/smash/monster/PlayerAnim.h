// Ties the monster's rules to its animator's states: an attack schedules its blow, and the breath ends with its state.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class PlayerAnim : public Component {
public:
    void onWake() override;

private:
    void stateEntered(const std::string& state);
    void stateLeft(const std::string& state);
};

} // namespace brontar
