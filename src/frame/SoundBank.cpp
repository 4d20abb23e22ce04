/*
 * Gives sounds their own sources and plays them by name, as one-shots or as looping music. The
 * bank remembers the last music asked for, so that lifting the mute can start it again.
 */
#include "frame/SoundBank.h"

#include "platform/audio/Audio.h"

namespace brontar {

// Has to come before playing or stopping, which use the source unchecked.
void NamedSound::SetSource(SoundSource& own) {
    source = own;
    own.clip = clip;
    own.use<Audio>().prepare(clip);
}

void NamedSound::Play(Random& variety) const {
    // With volume 0.5 and fluctuation 0.1 this lies between 0.4 and 0.6.
    source->volume = volume + variety.range(-volumeFluctuation, volumeFluctuation);
    source->pitch = pitch + variety.range(-pitchFluctuation, pitchFluctuation);
    source->playOnce(clip);
}

void NamedSound::Stop() const { source->stop(); }

void NamedSound::PlayMusic() const {
    source->volume = volume;
    source->pitch = pitch;
    source->loop = true;
    source->play();
}

void SoundBank::createSources(const std::string& childPrefix) {
    for (std::size_t i = 0; i < sounds.size(); ++i)
        sounds[i].SetSource(object().create(childPrefix + toText(i) + "_" + sounds[i].name).add<SoundSource>());
}

// The result points into sounds, and lastMusic keeps it, so the vector must not be resized
// afterwards.
const NamedSound* SoundBank::find(const std::string& name) const {
    const auto match = std::ranges::find(sounds, name, &NamedSound::name);
    if (match != sounds.end()) return &*match;
    logWarning(std::string(title_) + ": No sound found (" + name + ")");
    return nullptr;
}

void SoundBank::playOnce(const NamedSound* sound) {
    if (sound) sound->Play(variety_);
}

void SoundBank::chooseMusic(const std::string& name, bool muted) {
    // Remembered even when muted, so that unmuting plays it. An unknown name clears it.
    lastMusic = find(name);
    if (lastMusic && !muted) lastMusic->PlayMusic();
}

void SoundBank::stopSound(const std::string& name) const {
    if (const NamedSound* sound = find(name)) sound->Stop();
}

void SoundBank::stopEverything() const {
    for (const NamedSound& sound : sounds) sound.Stop();
}

void SoundBank::applyMute(bool muted) const {
    if (muted) return stopEverything();
    logInfo("Trying to restore music");
    if (!lastMusic) return;
    logInfo("Music restarted");
    lastMusic->PlayMusic();
}

} // namespace brontar
