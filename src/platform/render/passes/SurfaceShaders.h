// The shaders for models. Each mix of features is compiled when first wanted, so no pixel pays for one it lacks.
#pragma once

#include "platform/render/passes/Program.h"

namespace brontar {

class SurfaceShaders {
public:
    enum Feature : unsigned {
        kDepthOnly = 1 << 0,
        kInstanced = 1 << 1,
        kTextured = 1 << 2,
        kEmissionMapped = 1 << 3,
        kShadowed = 1 << 4,
        kWideShadowFilter = 1 << 5,
        kCutAway = 1 << 6,
        kCutout = 1 << 7,
        kBlended = 1 << 8,
        kWater = 1 << 9,
        kPartlyFilled = 1 << 10,
    };
    enum Unit { kTextureUnit, kEmissionUnit, kShadowUnit, kRippleUnit };

    /// Also makes it the program in use.
    Program& use(unsigned features);

private:
    std::map<unsigned, Program> programs_;
};

} // namespace brontar
