// The pictures that the renderer itself needs, painted from formulas.
#pragma once

#include "platform/render/Particles.h"
#include "platform/render/Texture.h"

namespace brontar {

inline constexpr int kCloudKinds = 4;

/// Every `Sprite`, then the clouds, in a grid. Alpha is multiplied in.
const Texture& spriteAtlas();
/// Left, top, right, bottom.
Vec4 atlasCell(Sprite sprite);
Vec4 cloudCell(int kind);

/// Heights in the red channel; it tiles.
const Texture& rippleTexture();

} // namespace brontar
