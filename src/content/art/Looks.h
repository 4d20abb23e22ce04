// The light and sky of each time of day: `scene.create("Environment").add<Environment>(art::dayLook(400))`.
#pragma once

#include "platform/render/Environment.h"

namespace brontar::art {

/// `reach` is how far one can see, in world units: the fog is whole there, and nothing beyond it is drawn. Shadows
/// reach about a third as far. Some 14 monster heights suit a city; give the camera a far clip of at least `reach`.
Look dayLook(float reach);
Look duskLook(float reach);
Look nightLook(float reach);

} // namespace brontar::art
