/*
 * Turns a Take into a picture. photograph() builds the exhibit in a world of its own, measures it,
 * lets setUp() add whatever surroundings it did not bring, runs it for the time asked and reads
 * back the drawn image. The measuring comes before the first frame, so the framing does not depend
 * on how far an animation has got.
 */
#include "Studio.h"

#include "platform/Platform.h"
#include "platform/desktop/GlSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/storage/TemporaryFolder.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace brontar::gallery {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kFieldOfView = 36;

// A given size wins over the models and makes a cube standing on the ground. With neither a size
// nor any live model, a box from -1 to 1 keeps the later divisions and distances away from zero.
Bounds measure(const Exhibit& exhibit, const Object& root) {
    const float half = exhibit.size / 2;
    if (exhibit.size > 0) return {{-half, 0, -half}, {half, exhibit.size, half}};
    Bounds bounds;
    for (const Ref<Model>& model : root.allInChildren<Model>())
        if (model->live()) bounds.include(model->Model::bounds());
    return bounds.empty() ? Bounds{-kOne, kOne} : bounds;
}

/// From how far a camera turned that way sees every corner.
float distanceToFit(const Bounds& bounds, Quat turn, float aspect) {
    // Half the view's height at a distance of 1, about 0.325.
    const float slope = std::tan(kFieldOfView / 2 * kDegToRad);
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner pick the low or high side on each axis: 5 is (1, 0, 1), which becomes
        // (0.5, -0.5, 0.5).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec3 seen = glm::conjugate(turn) * (side * bounds.size());
        // A corner nearer than the centre has a negative z and pushes the camera back. For a cube
        // of side 2 seen straight on, the near corners need 1 / 0.325 + 1 = 4.08.
        distance = std::max(distance, std::max(std::abs(seen.x) / aspect, std::abs(seen.y)) / slope - seen.z);
    }
    return distance;
}

void setUp(World& world, const Take& take, const Bounds& bounds) {
    // The extra 180 puts the camera in front of the exhibit, looking back at it, when the yaw is
    // 0.
    const Quat turn = fromEuler(take.pitch, take.yaw + 180, 0);
    const float distance = distanceToFit(bounds, turn, float(take.width) / float(take.height)) * 1.03f / take.zoom;
    const float span = length(bounds.size()), reach = (distance + span) * 5;
    // take.look is called only if the exhibit has no Environment, and must not be null then.
    if (!Environment::current(world))
        world.create("Environment").add<Environment>(take.look(reach)).look.shadowDistance = distance * 1.6f + span / 2;
    // An exhibit with its own main camera gets no ground either.
    if (Camera::main(world)) return;

    const Vec3 middle = bounds.centre(), aim(middle.x, bounds.low.y + bounds.size().y * take.aim, middle.z);
    auto& camera = world.create("Camera", aim - turn * kForward * distance).setRotation(turn).add<Camera>();
    camera.fieldOfView = kFieldOfView;
    // Both clip distances grow with the exhibit, so small and huge ones keep a similar depth
    // range.
    camera.nearClip = distance / 20;
    camera.farClip = reach;
    const MeshPtr ground = MeshBuilder().color(rgb(0x9DB08F)).ground(kZero, Vec2(reach * 3)).build();
    // Sinks the ground a thousandth of the span, so that it does not flicker against flat
    // undersides. It goes lower for exhibits that reach below 0 but does not rise to floating
    // ones.
    world.create("Ground", kUp * (std::min(bounds.low.y, 0.0f) - span * 0.001f)).add<Model>(ground);
}

// Needs at least one frame, for the median and the division at the end.
void timeFrames(World& world, int frames) {
    using Clock = std::chrono::steady_clock;
    // Drawn once before timing, to keep first-time costs out of the samples.
    drawOffscreen(world);
    std::vector<double> milliseconds;
    const std::clock_t cpuBefore = std::clock();
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        world.runFrame(kFrameSeconds);
        drawOffscreen(world);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    fmt::print("a frame: fastest {:.1f} ms, median {:.1f} ms, {:.1f} ms of CPU time on all cores\n",
               milliseconds.front(), milliseconds[milliseconds.size() / 2],
               1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC / frames);
}

} // namespace

Bitmap photograph(const Take& take) {
    // Declared before the world so that the folder outlives it.
    const TemporaryFolder data;
    World world;
    installPlatform(world, {.folders = {data.path(), shippedAssetsFolder()}});
    world.screen().resize(take.width, take.height);
    Renderer& renderer = world.use<Renderer>();
    renderer.quality.antiAliasingInSoftware = take.timedFrames == 0;

    Ref<Object> root;
    world.construct([&] { take.exhibit->build(*(root = world.create(take.exhibit->name))); });
    setUp(world, take, measure(*take.exhibit, *root));
    // Runs one frame even for 0 seconds. Timed frames come on top, so with them the picture shows
    // a later moment.
    do world.runFrame(kFrameSeconds);
    while (world.clock().realTime() < take.seconds);
    if (take.timedFrames > 0) timeFrames(world, take.timedFrames);

    const Shot shot = takeShot(world);
    const FrameStats& stats = renderer.stats();
    fmt::print("{}: {} draw calls, {} triangles ({} in shadows), {} models, {} particles\n", take.exhibit->name,
               stats.drawCalls, stats.triangles, stats.shadowTriangles, stats.models, stats.particles);
    Bitmap picture(shot.width, shot.height);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t* pixel = shot.pixel(x, y);
            picture.setPixel(x, y, rgb(std::uint32_t(pixel[0] << 16 | pixel[1] << 8 | pixel[2])));
        }
    return picture;
}

} // namespace brontar::gallery
