// Paints the pictures that go into the atlas.
#pragma once

#include "content/art/city/Atlas.h"

namespace brontar::art {

Tile paintFacade(WallStyle style, Color wall, std::uint64_t seed);
/// All the variants of a picture.
std::vector<Tile> paintPicture(Picture which);

} // namespace brontar::art
