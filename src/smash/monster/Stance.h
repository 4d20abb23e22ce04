// Lets a scene keep the monster, which otherwise always walks, on the spot. Add it after the monster's input.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Stance : public Component {
public:
    /// It roars and then stands, until `Go`.
    bool waiting = false;

    void Go() { waiting = false; }
    /// For good.
    void Celebrate();

    void onStep() override;

private:
    bool roared_ = false;
};

} // namespace brontar
