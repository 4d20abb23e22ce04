// Pictures of the monsters for the screens, each taken once by a camera of its own in a studio far below the world.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Object.h"

namespace brontar::art {

/// Blank until a scene with its studio has been drawn.
const TexturePtr& monsterPortrait(int index);
void addPortraitStudio(Object& parent, int index);

} // namespace brontar::art
