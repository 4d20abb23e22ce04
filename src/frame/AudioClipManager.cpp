/*
 * Plays the scene's sounds and decides whether its music is muted. The two mute flags are shared
 * by all banks and outlast them; the saved mode picks which one counts.
 */
#include "frame/AudioClipManager.h"

#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"

namespace brontar {
namespace {

struct MuteFlag {
    Ref<Component> controller;
    const bool* muted = nullptr;
};

MuteFlag& muteFlagOf(AudioClipManager::Side side) {
    static MuteFlag runner, city;
    return side == AudioClipManager::Side::Runner ? runner : city;
}

} // namespace

void AudioClipManager::obeyMuteFlag(Side side, Component& controller, const bool& muted) {
    muteFlagOf(side) = {controller, &muted};
}

void AudioClipManager::playIfPresent(const std::string& soundName) {
    if (Instance) Instance->Play(soundName);
}

void AudioClipManager::onWake() {
    Instance = this;
    createSources("Sound");
}

void AudioClipManager::onStart() {
    audioSource = object().get<SoundSource>();
    if (!openingMusic.empty()) PlayMusic(openingMusic);
}

void AudioClipManager::PlaySound() {
    if (audioSource) audioSource->playOnce(coinPickSound);
}

bool AudioClipManager::modeIsMuted() const {
    const MuteFlag& flag = muteFlagOf(prefs().getInt(keys::kScaleMode) == kRunnerMode ? Side::Runner : Side::City);
    // The flag points into the controller, so it may be read only while that is alive. With no
    // controller, the mode is not muted.
    return flag.controller && *flag.muted;
}

} // namespace brontar
