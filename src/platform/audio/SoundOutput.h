// Where sound leaves the game.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/core/Maths.h"

#include <span>

namespace brontar {

struct AudibleVoice {
    /// The same from frame to frame for as long as the sound plays.
    unsigned id;
    SoundClip clip;
    /// How far into the clip the sound is.
    float seconds;
    float gain;
    float pitch;
    bool loop;
    /// From the listener, in its own space; zero for a sound that is everywhere.
    Vec3 direction;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    virtual void prepare(const SoundClip& clip) = 0;
    /// Called every frame with all that should be heard; whatever is no longer listed stops. Never waits.
    virtual void update(std::span<const AudibleVoice> voices) = 0;
};

/// The machine's default device, or null when it has none.
std::unique_ptr<SoundOutput> openSoundDevice();

} // namespace brontar
