// The fairground's big wheel.
#pragma once

#include "content/art/Piece.h"

namespace brontar::art {

struct FerrisWheelRig {
    Object& root;
    /// In metres. The wheel stands across x and turns about z.
    Vec3 size;
    /// Carries a `Spinner`.
    Object& wheel;
    /// They stay upright. Each one's origin is its hinge, with its floor `kGondolaDrop` metres below.
    std::vector<Ref<Object>> gondolas;
};
inline constexpr float kGondolaDrop = 3;

FerrisWheelRig placeFerrisWheel(Object& parent, Pose localPose = {}, float scale = 1);

} // namespace brontar::art
