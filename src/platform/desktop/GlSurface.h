// Something to draw on: a window, or a surface with no display. A process has one, with one GL ES 3.0 context that
// lives until it exits, so that meshes and textures uploaded for one world still serve the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Window;

namespace brontar {

class World;

/// Reaches the display that the window is to open on, before anything else speaks. Throws, with the reason in one
/// line, when there is none.
void startDisplay();

/// Opens the process's surface as a window on the desktop. Throws when there is no display or no GL ES 3.0.
SDL_Window* openGlWindow(const char* title, int width, int height);

/// Makes a context current whose default framebuffer has this size, without a display. Throws when it cannot.
void useOffscreenSurface(int width, int height);

/// Draws the world's frame off screen and waits until it is finished.
void drawOffscreen(World& world);

struct Shot {
    int width = 0, height = 0;
    /// Four bytes a pixel, from the top left.
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* pixel(int x, int y) const { return &rgba.at(std::size_t(y * width + x) * 4); }
};

Shot takeShot(World& world);
/// As a PNG. Throws when the file cannot be written.
void saveShot(World& world, const std::filesystem::path& file);

} // namespace brontar
