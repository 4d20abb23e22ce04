// Listens to the monster's animator: times the blow of each attack, and ends the fire breath with its state.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

class PlayerCombats : public Component {
public:
    void onWake() override;

private:
    void stateEntered(const std::string& state);
    void stateLeft(const std::string& state);
};

} // namespace brontar::maplevels
