// The two ways out of the selection screen.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class SelectionExits : public Component {
public:
    /// To the highest city level that is open.
    void PlayCity();
    void BackToMenu();

    void onStart() override;
};

} // namespace brontar
