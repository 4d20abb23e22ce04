// Pictures of monsters and vehicles for the screens, each taken once by a camera of its own in a studio far below the
// world.
#pragma once

#include "content/art/Piece.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"

namespace brontar::art {

/// Blank until a scene with its studio has been drawn.
const TexturePtr& monsterPortrait(int index);
void addPortraitStudio(Object& parent, int index);
/// Gives the picture, which is taken when `parent` is first drawn. Give `parent` no other children.
TexturePtr addPortraitStudio(Object& parent, const Piece& piece);

} // namespace brontar::art
