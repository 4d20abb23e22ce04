// The game's window and its event loop. The mouse is a finger, and losing the window pauses the app.
#pragma once

#include <filesystem>

namespace brontar {

class World;

/// Where this user's files of the game are kept; made if it is missing.
std::filesystem::path userDataFolder(const char* gameName);

/// Opens a window, loads the first scene and runs frames until the app quits. Throws if no window can be opened.
void runInWindow(World& world, const char* title);

} // namespace brontar
