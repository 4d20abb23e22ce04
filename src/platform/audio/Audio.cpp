/*
 * Keeps a list of voices, each a clip with its place in time, and works on it in `endFrame`. There
 * the voices first take up their sources' current state, then the audible ones go to the output,
 * and last all of them move on in time. The list is kept in order of starting, which decides what
 * music is heard. Time is counted here and not asked of the output, so voices end and `playing`
 * answers alike with no output at all.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/SoundOutput.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"

namespace brontar {
namespace {

constexpr float kInaudibleGain = 0.002f;
constexpr float kLowestPitch = 0.05f;
constexpr float kMusicCrossfadeSeconds = 0.6f;
/// Copies of a clip that start closer together than this would only add up to one that is too loud.
constexpr float kSameMomentSeconds = 0.03f;
/// The share of its range within which a sound is at full volume.
constexpr float kNearShare = 0.12f;

float distanceGain(float metres, float range) {
    // Full up to the near share, then falling to nothing at the range. With a range of 100, a
    // sound at 56 metres has half the way left and gets a gain of 0.25.
    const float remaining = fractionBetween(range, range * kNearShare, metres);
    return remaining * remaining;
}

/// The loudest voices, without needless copies of a clip.
std::vector<AudibleVoice> worthHearing(std::vector<AudibleVoice> candidates) {
    // Music sorts ahead of everything, so that the voice limit cannot cut it off; the rest go by
    // gain, and equals keep their order of starting.
    std::ranges::stable_sort(candidates, std::greater{}, [](const AudibleVoice& voice) {
        return std::pair(voice.clip.kind() == ClipKind::Music, voice.gain);
    });
    std::vector<AudibleVoice> chosen;
    for (AudibleVoice& voice : candidates) {
        if (chosen.size() == Audio::kVoiceLimit) break;
        // Because louder voices are chosen first, the quieter copy is the one dropped: two at 0.50
        // and 0.52 seconds count as one. A looping voice is exempt, though it counts towards the
        // copies.
        const auto doubles = [&](const AudibleVoice& other) {
            return other.clip == voice.clip && !voice.loop &&
                   std::abs(other.seconds - voice.seconds) < kSameMomentSeconds;
        };
        if (std::ranges::count(chosen, voice.clip, &AudibleVoice::clip) < Audio::kCopiesOfAClip &&
            std::ranges::none_of(chosen, doubles))
            chosen.push_back(std::move(voice));
    }
    return chosen;
}

} // namespace

struct Audio::Voice {
    SoundClip clip;
    float volume = 1;
    float pitch = 1;
    // At 0 the sound has no place, and is heard without falloff or direction.
    float range = 0;
    Vec3 position = kZero;
    Ref<SoundSource> source;
    /// The source's own clip, which follows the source's fields while it plays.
    bool ownClip = false;
    bool loop = false;
    unsigned id = 0;
    // Seconds into the clip, not since the start: a pitch of 2 covers them twice as fast.
    double seconds = 0;
    /// Below 1 while music makes way for newer music.
    float presence = 1;

    void followSource() {
        // With its source gone, a voice plays on with the last values it took.
        if (!source) return;
        range = source->range;
        if (range > 0) position = source->object().position();
        if (!ownClip) return;
        volume = source->volume;
        pitch = source->pitch;
        loop = source->loop;
    }
};

Audio::Audio(World& world, std::unique_ptr<SoundOutput> output) : world_(world), output_(std::move(output)) {}

Audio::~Audio() = default;

void Audio::play(const SoundClip& clip, float volume, float pitch) { start({clip, volume, pitch}); }

void Audio::playAt(const SoundClip& clip, Vec3 position, float volume, float range) {
    start({clip, volume, 1, range, position});
}

void Audio::prepare(const SoundClip& clip) {
    if (output_ && clip) output_->prepare(clip);
}

bool Audio::justStarted(const SoundClip& clip) const {
    // A voice stands at exactly 0 until the first `advance` that moves it.
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.clip == clip && voice.seconds == 0; });
}

void Audio::start(Voice voice) {
    if (!voice.clip) return;
    record(Channel::Sounds, voice.clip.name());
    voice.id = ++lastVoiceId_;
    voices_.push_back(std::move(voice));
}

void Audio::startOwnClip(SoundSource& source) {
    // A source has at most one voice for its own clip, so starting again replaces it. Its
    // one-shots play on.
    std::erase_if(voices_, [&](const Voice& voice) { return voice.ownClip && voice.source == &source; });
    // Volume, pitch, range and loop are left at their defaults, since `followSource` fills them in
    // before the output sees the voice.
    start({.clip = source.clip, .source = source, .ownClip = true});
}

void Audio::startOneShot(SoundSource& source, const SoundClip& clip, float volume) {
    start({.clip = clip, .volume = volume, .pitch = source.pitch, .source = source});
}

void Audio::stop(const SoundSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source == &source; });
}

bool Audio::playing(const SoundSource& source) const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.source == &source; });
}

void Audio::endFrame() {
    for (Voice& voice : voices_) voice.followSource();
    if (paused || inBackground_) {
        // An empty list silences the output, while the voices keep their places and go on from
        // there later.
        if (output_) output_->update({});
        return;
    }
    // Fed before advancing, so that a new voice reaches the output at 0 and not a frame into its
    // clip.
    if (output_) feedOutput();
    advance(world_.clock().realDelta());
}

void Audio::advance(float seconds) {
    bool newerMusic = false;
    // Walks from the newest voice to the oldest. The first music met rises to full presence and
    // any older one sinks, by 0.05 in a frame of 0.03 seconds. Faded music stays in the list, so
    // it returns if the newer one goes.
    for (auto voice = voices_.rbegin(); voice != voices_.rend(); ++voice) {
        voice->seconds += seconds * std::max(voice->pitch, kLowestPitch);
        // Wrapping keeps a looping voice below its clip's length, and so out of reach of the
        // removal below.
        if (voice->loop) voice->seconds = std::fmod(voice->seconds, voice->clip.seconds());
        if (voice->clip.kind() != ClipKind::Music) continue;
        voice->presence = moveTowards(voice->presence, newerMusic ? 0.0f : 1.0f, seconds / kMusicCrossfadeSeconds);
        newerMusic = true;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.seconds >= voice.clip.seconds(); });
}

std::optional<Pose> Audio::ears() const {
    // The listener added last is the one that hears.
    if (!listeners_.empty()) return listeners_.back()->object().pose();
    if (const Ref<Camera> camera = Camera::main(world_)) return camera->object().pose();
    return std::nullopt;
}

void Audio::feedOutput() {
    const std::optional<Pose> listener = ears();
    std::vector<AudibleVoice> audible;
    for (const Voice& voice : voices_) {
        // Only the output skips it; a muted voice still advances, and is further on when unmuted.
        if (voice.source && voice.source->mute) continue;
        float gain = clamp01(voice.volume) * voice.presence * clamp01(masterVolume);
        Vec3 direction = kZero;
        if (voice.range > 0 && listener) {
            // Turns the offset from world axes into the listener's own, which the direction is
            // given in.
            const Vec3 offset = glm::conjugate(listener->rotation) * (voice.position - listener->position);
            gain *= distanceGain(length(offset), voice.range);
            direction = normalized(offset);
        }
        // Sifted before the choice, so that silent voices take up none of the limited places.
        if (gain > kInaudibleGain)
            audible.push_back({voice.id, voice.clip, float(voice.seconds), gain, std::max(voice.pitch, kLowestPitch),
                               voice.loop, direction});
    }
    output_->update(worthHearing(std::move(audible)));
}

} // namespace brontar
