#include "app/Game.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GlSurface.h"
#include "platform/scene/World.h"

#include <cstdio>
#include <random>

int main() {
    using namespace brontar;
    try {
        // Before the game is installed, which opens the sound device, so that no display is told first.
        startDisplay();
        World world(std::random_device{}());
        installGame(world, {.folders = {userDataFolder("brontar"), shippedAssetsFolder()}, .desktop = true});
        runInWindow(world, "Brontar");
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Brontar cannot run: %s\n", failure.what());
        return 1;
    }
}
