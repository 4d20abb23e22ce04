// A car, tank, helicopter or tree that one touch of the player breaks, whether the monster or, in the open world, the
// person on foot. The monster counts it, by its tag.
#pragma once

#include "frame/Breakage.h"

namespace brontar {

class PropsController : public Wreckable {
public:
    PropsController() : Wreckable(1.2f) {}

    /// A name in the sound bank, or empty.
    std::string destroySound;

    /// Breaks it, throwing the pieces up and along `g`.
    void HandleUpdate(Vec3 g);

    void onContactEnter(const Contact& contact) override;
};

} // namespace brontar
