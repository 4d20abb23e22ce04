// The way out of the selection screen, back to the menu's modes.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class SelectionExits : public Component {
public:
    void BackToMenu();

    void onStart() override;
};

} // namespace brontar
