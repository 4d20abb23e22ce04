// The sound output of a real machine, on OpenAL Soft.
#include "platform/audio/Audio.h"
#include "platform/audio/ClipWorkshop.h"
#include "platform/audio/SoundOutput.h"
#include "platform/audio/Wave.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <array>
#include <cstdlib>

namespace brontar {
namespace {

/// A sound that is this little late still starts from its beginning, since the attack is what one knows it by.
constexpr float kLateStartSeconds = 0.15f;
/// Keeps a sound that is to one side from leaving the other ear altogether.
constexpr float kForwardBias = 0.6f;

class SoundDevice final : public SoundOutput {
public:
    SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        alDistanceModel(AL_NONE);
        for (Slot& slot : slots_) {
            alGenSources(1, &slot.source);
            alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
        }
    }

    ~SoundDevice() override {
        for (const Slot& slot : slots_) alDeleteSources(1, &slot.source);
        for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void prepare(const SoundClip& clip) override { workshop_.order(clip); }

    void update(std::span<const AudibleVoice> voices) override {
        for (const RenderedClip& rendered : workshop_.collect()) upload(rendered);
        for (Slot& slot : slots_) {
            if (slot.voice == kFree || std::ranges::count(voices, slot.voice, &AudibleVoice::id) > 0) continue;
            alSourceStop(slot.source);
            slot.voice = kFree;
        }
        for (const AudibleVoice& voice : voices) {
            const auto slot = std::ranges::find(slots_, voice.id, &Slot::voice);
            if (slot != slots_.end()) adjust(slot->source, voice);
            else start(voice);
        }
    }

private:
    static constexpr unsigned kFree = 0;
    struct Slot {
        ALuint source = 0;
        unsigned voice = kFree;
    };
    struct Buffer {
        SoundClip clip;
        ALuint id = 0;
    };

    void upload(const RenderedClip& rendered) {
        Buffer& buffer = buffers_.emplace_back(Buffer{rendered.clip});
        alGenBuffers(1, &buffer.id);
        alBufferData(buffer.id, rendered.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, rendered.samples.data(),
                     ALsizei(std::span(rendered.samples).size_bytes()), kSampleRate);
    }

    void start(const AudibleVoice& voice) {
        const auto buffer = std::ranges::find(buffers_, voice.clip, &Buffer::clip);
        if (buffer == buffers_.end()) return prepare(voice.clip);
        const auto slot = std::ranges::find(slots_, kFree, &Slot::voice);
        if (slot == slots_.end()) return;
        slot->voice = voice.id;
        alSourcei(slot->source, AL_BUFFER, ALint(buffer->id));
        alSourcef(slot->source, AL_SEC_OFFSET, voice.seconds < kLateStartSeconds ? 0 : voice.seconds);
        adjust(slot->source, voice);
        alSourcePlay(slot->source);
    }

    static void adjust(ALuint source, const AudibleVoice& voice) {
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcei(source, AL_LOOPING, voice.loop);
        // The library's listener looks down its negative z axis.
        alSource3f(source, AL_POSITION, voice.direction.x, 0, -std::abs(voice.direction.z) - kForwardBias);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Slot, Audio::kVoiceLimit> slots_;
    std::vector<Buffer> buffers_;
    ClipWorkshop workshop_;
};

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// While a device is sought, OpenAL and the ALSA library under it print every way they tried and failed, which only
/// says at length what the game says in one line. A player who sets OpenAL's log level hears all of it.
class QuietSearch {
public:
    QuietSearch() {
        if (std::getenv("ALSOFT_LOGLEVEL")) return;
        // OpenAL reads its level once, as it starts; its errors stay quiet for the whole run.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        alsa_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (alsa_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(alsa_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(ignoreAlsaError);
    }
    ~QuietSearch() {
        // ALSA's errors from later on are not the game's to hide.
        if (setHandler_) setHandler_(nullptr);
        if (alsa_) dlclose(alsa_);
    }
    QuietSearch(const QuietSearch&) = delete;
    QuietSearch& operator=(const QuietSearch&) = delete;

private:
    using SetHandler = int (*)(AlsaErrorHandler);
    void* alsa_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

ALCdevice* openDefaultDevice() {
    const QuietSearch quiet;
    return alcOpenDevice(nullptr);
}

} // namespace

std::unique_ptr<SoundOutput> openSoundDevice() {
    // The limiter keeps a pile of explosions from clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (ALCdevice* device = openDefaultDevice()) {
        if (ALCcontext* context = alcCreateContext(device, kAttributes))
            return std::make_unique<SoundDevice>(device, context);
        alcCloseDevice(device);
    }
    logInfo("No sound device: the game will be silent");
    return nullptr;
}

} // namespace brontar
