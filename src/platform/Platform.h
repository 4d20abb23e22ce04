// Puts the platform's systems into a world. Every host starts here: the window, the playtest tool and the tests.
#pragma once

#include <filesystem>

namespace brontar {

class World;

/// Where the game's files are; offered to components as a facility.
struct Folders {
    /// Writable: preferences, the save file, cached pictures.
    std::filesystem::path data;
    /// Read-only: what comes with the game.
    std::filesystem::path assets;
};

struct PlatformSettings {
    Folders folders;
    /// On a real desktop there is a sound device and a real machine to describe; otherwise both are simulated.
    bool desktop = false;
};

void installPlatform(World& world, const PlatformSettings& settings);

/// The `assets` folder beside the running program, or beside the folder it was built in.
std::filesystem::path shippedAssetsFolder();

} // namespace brontar
