// How the monster carries itself once its level is won. Add it after the monster's input.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Stance : public Component {
public:
    /// For good: it stops raging and cheers.
    void Celebrate();
};

} // namespace brontar
