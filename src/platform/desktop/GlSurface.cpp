#include "platform/desktop/GlSurface.h"

#include "platform/scene/World.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace brontar {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// GL drawn in software shades on a thread for every core. When the game's own threads want a core too, the thread
/// that feeds the shaders, or a worker, would be put aside for a time slice and the whole frame would wait for it; so
/// the shading threads give way to them, and still fill every core that is free.
void letSoftwareShadersGiveWay() {
    constexpr int kLesserPriority = 5;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("llvmpipe"))
            setpriority(PRIO_PROCESS, id_t(std::stoi(task.path().filename())), kLesserPriority);
    }
}

void askForGlEs() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start the video driver");
    askForGlEs();
}

void replaceWindow(const char* title, int width, int height, Uint32 flags) {
    SDL_Window* fresh = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         flags | SDL_WINDOW_OPENGL);
    if (!fresh) fail("cannot open a window");
    if (!context && (context = SDL_GL_CreateContext(fresh))) letSoftwareShadersGiveWay();
    if (!context || SDL_GL_MakeCurrent(fresh, context) != 0) fail("OpenGL ES 3.0 is not available");
    if (SDL_Window* old = std::exchange(window, fresh)) SDL_DestroyWindow(old);
}

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

/// A Wayland display is found in the user's runtime folder, unless it is named by its whole path or handed over open.
bool waylandCanBeReached() {
    const char* display = variable("WAYLAND_DISPLAY");
    return variable("WAYLAND_SOCKET") || (display && display[0] == '/') || variable("XDG_RUNTIME_DIR");
}

std::string whyThereIsNoDisplay() {
    const char* x11 = variable("DISPLAY");
    const char* wayland = variable("WAYLAND_DISPLAY");
    if (!x11 && !wayland) return "it needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::string why = "no display can be opened at";
    if (x11) why += std::string(" DISPLAY=") + x11;
    if (x11 && wayland) why += " nor at";
    if (wayland) why += std::string(" WAYLAND_DISPLAY=") + wayland;
    if (wayland && !waylandCanBeReached()) why += ", which cannot be reached without XDG_RUNTIME_DIR";
    return why;
}

} // namespace

void startDisplay() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Trying Wayland there would only have its library complain. A driver that the player names still holds.
        if (!waylandCanBeReached()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (variable("SDL_VIDEODRIVER")) fail("cannot start the video driver");
            throw std::runtime_error(whyThereIsNoDisplay());
        }
        askForGlEs();
    }
    // With no display SDL falls back on these, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") throw std::runtime_error(whyThereIsNoDisplay());
}

SDL_Window* openGlWindow(const char* title, int width, int height) {
    startDisplay();
    replaceWindow(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window;
}

void useOffscreenSurface(int width, int height) {
    int oldWidth = 0, oldHeight = 0;
    if (window) SDL_GetWindowSize(window, &oldWidth, &oldHeight);
    if (oldWidth == width && oldHeight == height) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    // An offscreen surface keeps the size it was made with, so another size needs another surface.
    replaceWindow("", width, height, SDL_WINDOW_HIDDEN);
}

void drawOffscreen(World& world) {
    useOffscreenSurface(world.screen().width(), world.screen().height());
    world.draw();
    glFinish();
}

Shot takeShot(World& world) {
    drawOffscreen(world);
    Shot shot{world.screen().width(), world.screen().height()};
    const std::size_t rowBytes = std::size_t(shot.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * std::size_t(shot.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= std::ptrdiff_t(rowBytes))
        shot.rgba.insert(shot.rgba.end(), rowEnd - std::ptrdiff_t(rowBytes), rowEnd);
    for (std::size_t alpha = 3; alpha < shot.rgba.size(); alpha += 4) shot.rgba[alpha] = 255;
    return shot;
}

void saveShot(World& world, const std::filesystem::path& file) {
    Shot shot = takeShot(world);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(shot.rgba.data(), shot.width, shot.height, 32,
                                                              shot.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = picture && IMG_SavePNG(picture, file.c_str()) == 0;
    SDL_FreeSurface(picture);
    if (!saved) fail("cannot write " + file.string());
}

} // namespace brontar
