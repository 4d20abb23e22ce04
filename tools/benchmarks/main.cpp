// Measures what no level shows: the time to the first frame, and the cost of idle objects.
#include "app/Game.h"
#include "platform/desktop/GlSurface.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/TemporaryFolder.h"

#include <chrono>

using namespace brontar;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

template <class Work>
double milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double frameMilliseconds(World& world) {
    constexpr int kFrames = 600;
    const auto frames = [&] {
        for (int i = 0; i < kFrames; ++i) world.runFrame(kFrameSeconds);
    };
    return milliseconds(frames) / kFrames;
}

double firstFrame(const PlatformSettings& settings) {
    World world;
    return milliseconds([&] {
        installGame(world, settings);
        world.scenes().load(0);
        do world.runFrame(kFrameSeconds);
        while (world.sceneIsFresh());
        drawOffscreen(world);
    });
}

double idleObjects(const PlatformSettings& settings) {
    struct Idle : Component {};
    World world;
    installPlatform(world, settings);
    const double empty = frameMilliseconds(world);
    for (int i = 0; i < 10'000; ++i) world.create("Idle").add<Idle>();
    return frameMilliseconds(world) - empty;
}

} // namespace

int main() {
    const Journal quiet;
    const TemporaryFolder data;
    const PlatformSettings settings{.folders = {data.path(), shippedAssetsFolder()}};
    fmt::print("launch to first frame: {:.0f} ms (budget 500)\n", firstFrame(settings));
    fmt::print("10,000 idle objects: {:.4f} ms a frame (budget 0.2)\n", idleObjects(settings));
}
