/*
 * Drives a World from an SDL window. Each turn of the loop passes waiting events to Input, runs a
 * frame, brings window and Screen into step, draws, and sleeps until the next turn is due. The
 * game's wishes for orientation, frame rate and staying awake come back through Screen, which is
 * read after the frame. Mouse and finger positions are converted to Screen pixels before Input
 * gets them.
 */
#include "platform/desktop/DesktopHost.h"

#include "platform/core/Log.h"
#include "platform/desktop/GlSurface.h"
#include "platform/input/Input.h"
#include "platform/render/Gl.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace brontar {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Fingers on a touch screen are numbered from 1 in onFinger, so none of them is mistaken for the
// mouse.
constexpr int kMouseFinger = 0;
constexpr int kSmallestSide = 240;
constexpr int kBackgroundRedrawRate = 10;
/// The share of the desktop that a window may take when it is reshaped, which leaves room for its frame.
constexpr float kLargestDesktopShare = 0.92f;

class DesktopHost {
public:
    DesktopHost(World& world, const char* title)
        : world_(world), input_(world.use<Input>()), landscapeSize_(world.screen().size()),
          window_(openGlWindow(title, world.screen().width(), world.screen().height())) {
        SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
        // Otherwise SDL would report a touch as a mouse click as well, and one tap would arrive as
        // two fingers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game instead of being
        // swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_StopTextInput();
        // Adaptive where there is such a thing, so that a late frame is not held back for a whole refresh.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    }

    void run() {
        world_.scenes().load(0);
        auto last = Stopwatch::now(), due = last;
        while (!world_.hasQuit()) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            const auto now = Stopwatch::now();
            // In the background the game stands still, as on a phone: some rules count frames, so none may run.
            if (!inBackground_) world_.runFrame(std::chrono::duration<double>(now - last).count());
            // Comes before drawing, so that a turn of the screen asked for in this frame already
            // shows in its picture.
            followScreen();
            if (!minimised()) show();
            // Moved on in the background too, so the first frame after a return is not handed all
            // the time spent away.
            last = now;
            const int rate = inBackground_ ? kBackgroundRedrawRate : world_.screen().targetFrameRate;
            const auto period = std::chrono::nanoseconds(1'000'000'000 / std::max(rate, 1));
            // A late turn restarts the schedule from now, so no burst of short frames follows to
            // catch up. At 60 frames a second the period is about 16.7 ms: after 10 ms of work the
            // loop sleeps for the rest, after 40 ms not at all.
            due = std::max(due + period, Stopwatch::now());
            std::this_thread::sleep_until(due);
        }
    }

private:
    bool minimised() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }

    Vec2 windowSize() const {
        int width = 1, height = 1;
        SDL_GetWindowSize(window_, &width, &height);
        return {width, height};
    }

    // SDL gives mouse positions in window units, which are coarser than pixels on a dense display.
    // In a window 1280 units wide with 2560 pixels, x 640 becomes 1280.
    Vec2 pixelAt(int x, int y) const { return Vec2(x, y) / windowSize() * world_.screen().size(); }

    void show() {
        // Leaving here does not advance `shown_`, so a skipped picture uses up none of the opening
        // stages.
        if (world_.sceneIsFresh() || world_.hasQuit()) return;
        // The first frame is only the canvas, the second adds the 3D picture, and the third has every program.
        constexpr HeldBack kInTurn[]{HeldBack::Scene, HeldBack::FasterPrograms};
        heldBack = shown_ < std::size(kInTurn) ? kInTurn[shown_++] : HeldBack::Nothing;
        world_.draw();
        heldBack = HeldBack::Nothing;
        SDL_GL_SwapWindow(window_);
    }

    void followScreen() {
        Screen& screen = world_.screen();
        if (screen.portrait() != portrait_) reshape(screen.portrait());
        // exchange stores the new wish and returns the old one, so SDL is called only when the
        // wish changes.
        if (std::exchange(neverSleeps_, screen.neverSleeps) != screen.neverSleeps)
            neverSleeps_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        int width = 1, height = 1;
        // Asked for on every turn, so a window resized by the player needs no event of its own. It
        // also replaces the swapped size that setOrientation left with the one the window really
        // got.
        SDL_GL_GetDrawableSize(window_, &width, &height);
        screen.resize(width, height);
    }

    void reshape(bool portrait) {
        portrait_ = portrait;
        // A maximised window is put back first, so that the size read and set below is that of an
        // ordinary one.
        SDL_RestoreWindow(window_);
        // Remembered so that a return to landscape restores the size the player had chosen.
        if (portrait) landscapeSize_ = windowSize();
        Vec2 size = portrait ? Vec2(landscapeSize_.y, landscapeSize_.x) : landscapeSize_;
        const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        // Only portrait is shrunk, with its proportions kept. 1280 by 720 turns into 720 by 1280;
        // on a desktop with 1040 usable rows the height is held to 956 and the width becomes 538.
        if (SDL_Rect desktop; portrait && SDL_GetDisplayUsableBounds(display, &desktop) == 0)
            size *= std::min(1.0f, kLargestDesktopShare * float(desktop.h) / size.y);
        SDL_SetWindowSize(window_, int(size.x), int(size.y));
        const int centred = int(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        SDL_SetWindowPosition(window_, centred, centred);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return world_.quit();
        case SDL_WINDOWEVENT: return onWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
        case SDL_MOUSEMOTION:
            input_.hover(pixelAt(event.motion.x, event.motion.y));
            // Sent whether or not a button is down: Input ignores it unless finger 0 is pressed,
            // so only a drag gets through.
            return input_.touchMove(kMouseFinger, pixelAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input_.turnWheel(float(event.wheel.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // By place on the keyboard, so that W, A, S and D lie together in every layout.
            if (!event.key.repeat) onKey(SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            return;
        default: return;
        }
    }

    void onWindow(const SDL_WindowEvent& event) {
        if (event.event != SDL_WINDOWEVENT_FOCUS_LOST && event.event != SDL_WINDOWEVENT_FOCUS_GAINED) return;
        const bool lost = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
        // A repeated event that changes nothing stops here, so pausing and resuming stay paired.
        if (std::exchange(inBackground_, lost) == lost) return;
        // Releases that happen while another window has the focus are not reported here, so a held
        // key would otherwise stay held.
        if (lost) input_.cancelAll();
        world_.setPaused(lost);
    }

    void onMouseButton(const SDL_MouseButtonEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        // The right button counts as a key and the left one as a finger; other buttons do nothing.
        if (event.button == SDL_BUTTON_RIGHT) onKey("RightMouse", down);
        if (event.button != SDL_BUTTON_LEFT) return;
        if (down) input_.touchDown(kMouseFinger, pixelAt(event.x, event.y));
        else input_.touchUp(kMouseFinger, pixelAt(event.x, event.y));
    }

    void onFinger(const SDL_TouchFingerEvent& event) {
        // The mask keeps the number within an int, and the added 1 keeps it off the mouse's 0.
        const int finger = kMouseFinger + 1 + int(event.fingerId & 0xFFFFFF);
        // SDL gives finger positions as fractions of the window: 0.5, 0.5 on a 1280 by 720 screen
        // is pixel 640, 360.
        const Vec2 pixel = Vec2(event.x, event.y) * world_.screen().size();
        if (event.type == SDL_FINGERDOWN) input_.touchDown(finger, pixel);
        else if (event.type == SDL_FINGERUP) input_.touchUp(finger, pixel);
        else input_.touchMove(finger, pixel);
    }

    void onKey(const char* name, bool down) { down ? input_.keyDown(name) : input_.keyUp(name); }

    World& world_;
    Input& input_;
    Vec2 landscapeSize_;
    // Held by GlSurface.cpp, which may replace it, so it is not destroyed here.
    SDL_Window* window_;
    bool portrait_ = false, neverSleeps_ = false, inBackground_ = false;
    std::size_t shown_ = 0;
};

} // namespace

std::filesystem::path userDataFolder(const char* gameName) {
    // SDL allocates this string, so it has to go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", gameName), SDL_free);
    if (path) return path.get();
    auto fallback = std::filesystem::temp_directory_path() / gameName;
    logWarning("No folder for this user's files; progress is kept in " + fallback.string());
    return fallback;
}

void runInWindow(World& world, const char* title) { DesktopHost(world, title).run(); }

} // namespace brontar
