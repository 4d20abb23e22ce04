// The open world's city: its ground, districts, sights, railway and traffic, the country around it and its boundary.
#pragma once

#include "content/art/FerrisWheel.h"
#include "content/art/Streets.h"
#include "platform/render/Texture.h"

namespace brontar::kit {
class Traffic;
}

namespace brontar::openworld {

struct Handles;

struct City {
    art::Streets streets;
    art::FerrisWheelRig ferrisWheel;
    kit::Traffic& traffic;
    /// Seen from above with north at the top, out to `layout::kHalfSize` on every side.
    TexturePtr map;
};

City addCity(Handles& handles);

} // namespace brontar::openworld
