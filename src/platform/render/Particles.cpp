/*
 * Keeps a queue of birth records for each emitter and brings the queues up to date once a frame.
 * `play` resets the counters and the start time; `onAfterFrame` then drops the dead, lets `emit`
 * add what is due and decides whether the effect goes on. What is due follows from the time since
 * the start, so the frame rate does not change how many are born.
 */
#include "platform/render/Particles.h"

#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"

namespace brontar {

void Particles::play() {
    // Resizing keeps the streams already there, so their births and bearings outlast a restart;
    // just the counters begin again.
    streams_.resize(emitters.size());
    for (Stream& stream : streams_) {
        stream.emitted = 0;
        stream.burstDone = false;
    }
    startedAt_ = clock().exactTime();
    // Otherwise the first particles would be strung out from wherever the object stood when it
    // last played.
    lastPosition_.reset();
    playing_ = true;
}

void Particles::clear() {
    for (Stream& stream : streams_) stream.births.clear();
}

int Particles::particleCount() const {
    std::size_t count = 0;
    for (const Stream& stream : streams_) count += stream.births.size();
    return int(count);
}

const std::deque<Particles::Birth>& Particles::births(std::size_t emitter) const {
    static const std::deque<Birth> none;
    return emitter < streams_.size() ? streams_[emitter].births : none;
}

void Particles::onEnable() {
    use<Renderer>().stage().particles.push_back(this);
    // The id sets objects apart whose generators began alike.
    seeds_ = Random(seeds_.next() + std::uint64_t(object().id()));
    if (playsOnEnable) play();
}

void Particles::onDisable() {
    std::erase(use<Renderer>().stage().particles, this);
    stop();
    clear();
}

void Particles::onAfterFrame() {
    const double now = clock().exactTime();
    // `emitters` is public and may have changed since `play`; `emit` needs a stream for each.
    streams_.resize(emitters.size());
    bool moreToCome = false;
    for (std::size_t index = 0; index < emitters.size(); ++index) {
        const Emitter& emitter = emitters[index];
        Stream& stream = streams_[index];
        // A particle's own life is not known here, so the longest one counts: with a high of 2, at
        // time 10 those born before 8 go.
        while (!stream.births.empty() && now - stream.births.front().time > emitter.life.high)
            stream.births.pop_front();
        if (!playing_) continue;
        emit(emitter, stream);
        // A burst still waiting for its delay keeps the effect playing, even with a rate of 0.
        moreToCome |= !stream.burstDone || (emitter.rate > 0 && (duration <= 0 || now - startedAt_ < duration));
    }
    if (playing_) lastPosition_ = object().position();
    playing_ = moreToCome;
    if (destroysObject && !playing_ && particleCount() == 0) object().destroy();
}

void Particles::emit(const Emitter& emitter, Stream& stream) {
    const double now = clock().exactTime(), from = startedAt_ + emitter.delay;
    if (now < from) return;
    const double until = duration > 0 ? std::min(now, startedAt_ + duration) : now;
    // Rounded up because the first is born at `from` itself: at 10 a second, 0.25 seconds make 3
    // due, at 0, 0.1 and 0.2. A rate of 0 makes none due, so the loop below never divides by it.
    const auto due = std::int64_t(std::ceil((until - from) * emitter.rate));
    if (stream.burstDone && stream.emitted >= due) return;

    const Pose pose = object().pose();
    const float size = worldScale();
    const auto bear = [&](double time, Vec3 position) {
        constexpr float kGoldenAngle = 137.5f;
        stream.bearing = wrap(stream.bearing + kGoldenAngle + seeds_.range(-8, 8), 360);
        stream.births.push_back({time, {position, pose.rotation}, size, seeds_.next(), stream.bearing});
    };
    if (!std::exchange(stream.burstDone, true))
        for (int i = 0; i < emitter.burst; ++i) bear(from, pose.position);
    for (; stream.emitted < due; ++stream.emitted) {
        // Spread along the way the object came in this frame, or a fast one would leave clumps.
        const double time = from + double(stream.emitted) / emitter.rate;
        // The share of the frame to go back: born 0.005 seconds ago in a frame of 0.02 gives 0.25,
        // a quarter of the way to the last position.
        const float back = clock().delta() > 0 ? float(now - time) / clock().delta() : 0;
        bear(time, blend(pose.position, lastPosition_.value_or(pose.position), back));
    }
}

} // namespace brontar
