/*
 * Passes clips from the caller to two worker threads and their samples back. `order` queues a
 * clip, the worker for its kind takes it and renders it, and `collect` empties the finished list.
 * The mutex guards both lists, but is free during rendering.
 */
#include "platform/audio/ClipWorkshop.h"

#include "platform/audio/Wave.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace brontar {
namespace {

RenderedClip renderForDevice(const SoundClip& clip) {
    const Wave wave = clip.render();
    RenderedClip rendered{clip, wave.channels(), {}};
    rendered.samples.reserve(std::size_t(wave.frames() * wave.channels()));
    for (std::size_t frame = 0; frame < std::size_t(wave.frames()); ++frame)
        for (int side = 0; side < wave.channels(); ++side)
            rendered.samples.push_back(
                std::int16_t(wave.channel(side)[frame] * std::numeric_limits<std::int16_t>::max()));
    return rendered;
}

} // namespace

// The threads are declared last, so the members they use exist before they start and outlive them.
ClipWorkshop::ClipWorkshop()
    : effectsWorker_([this](std::stop_token stop) { work(stop, false); }),
      musicWorker_([this](std::stop_token stop) { work(stop, true); }) {}

void ClipWorkshop::order(const SoundClip& clip) {
    // `ordered_` is read and changed outside the lock, so orders must all come from one thread.
    if (std::ranges::find(ordered_, clip) != ordered_.end()) return;
    ordered_.push_back(clip);
    const std::scoped_lock lock(mutex_);
    // Short clips first: they are the quickest to make, and the ones that cannot be late.
    waiting_.insert(std::ranges::upper_bound(waiting_, clip.seconds(), {}, &SoundClip::seconds), clip);
    // Both workers wait on this one condition, and waking just one might wake the wrong one.
    newOrder_.notify_all();
}

std::vector<RenderedClip> ClipWorkshop::collect() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

void ClipWorkshop::work(std::stop_token stop, bool music) {
    const auto mine = [music](const SoundClip& clip) { return (clip.kind() == ClipKind::Music) == music; };
    std::unique_lock lock(mutex_);
    while (newOrder_.wait(lock, stop, [&] { return std::ranges::any_of(waiting_, mine); }) && !stop.stop_requested()) {
        const auto next = std::ranges::find_if(waiting_, mine);
        // A copy, since the entry is erased before the rendering starts.
        const SoundClip clip = *next;
        waiting_.erase(next);
        lock.unlock();
        RenderedClip rendered = renderForDevice(clip);
        lock.lock();
        finished_.push_back(std::move(rendered));
    }
}

} // namespace brontar
