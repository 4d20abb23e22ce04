// Loaded into the game by the benchmarks. Each time a picture has gone to the window, it adds a line to the file that
// TIMED_PICTURES_FILE names: the steady clock's time in nanoseconds. After TIMED_PICTURES of them, it ends the game.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const char* const path = std::getenv("TIMED_PICTURES_FILE");
    static const char* const wanted = std::getenv("TIMED_PICTURES");
    static int timed = 0;
    swap(window);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    if (std::FILE* file = path ? std::fopen(path, "a") : nullptr) {
        std::fprintf(file, "%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fclose(file);
    }
    if (++timed >= (wanted ? std::atoi(wanted) : 1)) _exit(0);
}
