// Makes a world into this game: the platform, the services it ships with, and the list of scenes.
#pragma once

#include "platform/Platform.h"

namespace brontar {

/// Leaves the world ready to load scene 0.
void installGame(World& world, const PlatformSettings& settings);

} // namespace brontar
