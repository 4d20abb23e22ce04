// The sky above the horizon, with its clouds, stars and sun. Below it the picture is cleared to the fog's colour.
#pragma once

#include "platform/render/passes/SpriteBatch.h"

namespace brontar {

/// After the solid models, so that only what shows is paid for.
void drawSky(SpriteBatch& batch, const View& view);

} // namespace brontar
