// Beside a `Building`: keeps its collider to what still stands, since shells and rockets leave that alone, and earns
// the destruction points when the last of it has gone.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Ruin : public Component {
public:
    void onWake() override;

private:
    void settle();

    bool flattened_ = false;
};

} // namespace brontar
