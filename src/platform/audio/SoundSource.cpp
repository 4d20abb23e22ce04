/*
 * Hands requests over to the shared Audio service, which answers whether anything still plays.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/Audio.h"

namespace brontar {

void SoundSource::play() {
    // A source that is not live, or has no clip, ignores the call.
    if (live() && clip) use<Audio>().startOwnClip(*this);
}

void SoundSource::playOnce(const SoundClip& once, float volumeScale) {
    if (live()) use<Audio>().startOneShot(*this, once, volume * volumeScale);
}

void SoundSource::stop() { use<Audio>().stop(*this); }

bool SoundSource::playing() const { return use<Audio>().playing(*this); }

void SoundSource::onEnable() {
    // Prepared even if nothing starts yet, as play() may follow at any time.
    use<Audio>().prepare(clip);
    if (playOnEnable) play();
}

void SoundSource::onDisable() { stop(); }

void SoundListener::onEnable() { use<Audio>().listeners_.emplace_back(this); }

void SoundListener::onDisable() { std::erase(use<Audio>().listeners_, this); }

} // namespace brontar
