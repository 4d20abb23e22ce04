// Keeps track of every sound that is playing, and hands the loudest of them to the output, if there is one.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/core/Maths.h"
#include "platform/scene/Ref.h"
#include "platform/scene/System.h"

#include <memory>
#include <optional>
#include <vector>

namespace brontar {

class SoundListener;
class SoundOutput;
class SoundSource;
class World;

class Audio final : public System {
public:
    static constexpr int kVoiceLimit = 32;
    /// More copies of one clip than this at once are only noise.
    static constexpr int kCopiesOfAClip = 4;
    static constexpr float kDefaultRangeMetres = 120;

    /// With no output all is silent, and nothing is ever synthesised.
    Audio(World& world, std::unique_ptr<SoundOutput> output);
    ~Audio() override;

    float masterVolume = 1;
    /// Holds every sound where it is, as does the app's pause. The time scale has no effect on sound.
    bool paused = false;

    /// One-shots that belong to no object, and so outlive their maker.
    void play(const SoundClip& clip, float volume = 1, float pitch = 1);
    void playAt(const SoundClip& clip, Vec3 position, float volume = 1, float range = kDefaultRangeMetres);
    /// Has the clip made in the background, so that its first play is on time.
    void prepare(const SoundClip& clip);
    /// Something has played it in this frame.
    bool justStarted(const SoundClip& clip) const;

    void endFrame() override;
    void appPaused(bool appIsPaused) override { inBackground_ = appIsPaused; }

private:
    friend class SoundListener;
    friend class SoundSource;
    struct Voice;

    void start(Voice voice);
    void startOwnClip(SoundSource& source);
    void startOneShot(SoundSource& source, const SoundClip& clip, float volume);
    void stop(const SoundSource& source);
    bool playing(const SoundSource& source) const;
    void advance(float seconds);
    std::optional<Pose> ears() const;
    void feedOutput();

    World& world_;
    std::unique_ptr<SoundOutput> output_;
    std::vector<Voice> voices_;
    std::vector<Ref<SoundListener>> listeners_;
    unsigned lastVoiceId_ = 0;
    bool inBackground_ = false;
};

} // namespace brontar
