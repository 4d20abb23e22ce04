// How monsters move. Every clip suits every species.
#pragma once

#include "content/art/figures/Species.h"

namespace brontar::art {

class MonsterClips {
public:
    /// The clips keep the reference.
    explicit MonsterClips(const Species& kind) : kind_(kind) {}

    Clip idle() const;
    /// One cycle of two steps, to be played at `pace`.
    Clip stride(bool raging) const;
    AnimatorGraph::Pace pace(bool raging) const;
    /// 1 is a hook, 2 an overhead smash, 3 a stamp and 4 a low sweep.
    Clip attack(int number, float blowSeconds) const;
    Clip breath(float seconds) const;
    Clip roar() const;
    Clip victory() const;
    Clip death() const;

private:
    /// `tremble` is in degrees of the head's shaking while the jaw is wide.
    Clip keyed(float seconds, Curve<Stance> stances, float tremble = 0) const;

    const Species& kind_;
};

} // namespace brontar::art
