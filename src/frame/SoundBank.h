// What the game's two banks of named sounds have in common: a source for each sound, and the last music asked for.
#pragma once

#include "platform/audio/SoundSource.h"

namespace brontar {

struct NamedSound {
    std::string name;
    SoundClip clip;
    float volume = 0.5f;
    /// Each one-shot strays from the set value by up to this much, either way.
    float volumeFluctuation = 0;
    float pitch = 1;
    float pitchFluctuation = 0;
    Ref<SoundSource> source;

    void SetSource(SoundSource& own);
    void Play(Random& variety) const;
    void Stop() const;
    void PlayMusic() const;
};

class SoundBank : public Component {
public:
    /// Of two with one name the first is used. Fixed once the bank has woken.
    std::vector<NamedSound> sounds;
    const NamedSound* lastMusic = nullptr;

protected:
    /// `title` opens the bank's warnings.
    explicit SoundBank(const char* title) : title_(title) {}

    void createSources(const std::string& childPrefix);
    /// Null, with a warning, for an unknown name.
    const NamedSound* find(const std::string& name) const;
    void playOnce(const NamedSound* sound);
    void chooseMusic(const std::string& name, bool muted);
    void stopSound(const std::string& name) const;
    void stopEverything() const;
    /// Falls silent, or brings the music back.
    void applyMute(bool muted) const;

private:
    const char* title_;
    Random variety_;
};

} // namespace brontar
