// Renders clips on threads of its own, so that no frame waits for one.
#pragma once

#include "platform/audio/SoundClip.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace brontar {

struct RenderedClip {
    SoundClip clip;
    int channels;
    /// The channels take turns.
    std::vector<std::int16_t> samples;
};

class ClipWorkshop {
public:
    ClipWorkshop();

    /// Does nothing for a clip that has been ordered before.
    void order(const SoundClip& clip);
    /// What has been finished since the last call.
    std::vector<RenderedClip> collect();

private:
    void work(std::stop_token stop, bool music);

    std::vector<SoundClip> ordered_;
    std::mutex mutex_;
    std::condition_variable_any newOrder_;
    std::vector<SoundClip> waiting_;
    std::vector<RenderedClip> finished_;
    /// Music has its own thread, or a click would have to wait for a whole tune.
    std::jthread effectsWorker_, musicWorker_;
};

} // namespace brontar
