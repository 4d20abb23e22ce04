/*
 * Times the game while the bot plays. bench() hangs a hook on the session that wraps each frame,
 * collects samples and peaks through it while autoplayReport() plays the level, then adds them to
 * that report.
 */
#include "playtest/Bench.h"

#include "platform/desktop/GlSurface.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "playtest/Bot.h"

#include <sys/resource.h>

#include <chrono>

namespace brontar::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double hundredths(double value) { return std::round(value * 100) / 100; }

// With 200 samples the median is number 100 and p99 number 198, counted from 0. Up to 100 samples,
// p99 is simply the slowest. No samples count as a single 0.
Json spread(std::vector<double> samples) {
    if (samples.empty()) samples.push_back(0);
    std::ranges::sort(samples);
    return {{"median", hundredths(samples[samples.size() / 2])},
            {"p99", hundredths(samples[samples.size() * 99 / 100])}};
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes, and for the whole life of the process, not just the bench.
    return hundredths(double(usage.ru_maxrss) / 1024);
}

} // namespace

Json autoplayReport(Playtest& playtest, double limitSeconds) {
    const Clock& clock = playtest.session.world().clock();
    const double start = clock.exactRealTime();
    const Outcome outcome = autoplay(playtest.session, playtest.fingers, limitSeconds);
    // In the order of Outcome: still Playing when the time is up means a timeout.
    constexpr std::array kResults{"timeout", "won", "lost"};
    return {{"result", kResults.at(std::size_t(outcome))}, {"seconds", hundredths(clock.exactRealTime() - start)}};
}

Json bench(Playtest& playtest, double limitSeconds) {
    World& world = playtest.session.world();
    drawOffscreen(world); // Opens the surface, which is no part of a frame.

    std::vector<double> simulation, whole;
    int drawCalls = 0, triangles = 0, bodies = 0;
    // The hook has to call frame() itself. The first sample stops before drawing and the second
    // includes it, so simMs is a part of frameMs.
    playtest.session.aroundFrame = [&](const std::function<void()>& frame) {
        const auto start = Stopwatch::now();
        frame();
        simulation.push_back(millisecondsSince(start));
        drawOffscreen(world);
        whole.push_back(millisecondsSince(start));

        const FrameStats& drawn = world.use<Renderer>().stats();
        drawCalls = std::max(drawCalls, drawn.drawCalls);
        triangles = std::max(triangles, drawn.triangles - drawn.shadowTriangles);
        bodies = std::max(bodies, world.use<Physics>().bodyCount());
    };
    // A shared_ptr runs its deleter even for null, so the hook is removed on a throw too. It must
    // go before the locals that it refers to, hence its place after them.
    const std::shared_ptr<void> stopTiming(nullptr, [&](void*) { playtest.session.aroundFrame = nullptr; });

    Json answer = autoplayReport(playtest, limitSeconds);
    answer.update({{"simMs", spread(simulation)},
                   {"frameMs", spread(whole)},
                   {"drawCalls", drawCalls},
                   {"triangles", triangles},
                   {"bodies", bodies},
                   {"peakMb", peakMegabytes()}});
    return answer;
}

} // namespace brontar::playtest
