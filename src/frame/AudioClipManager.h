// The sound bank of every scene outside the monster map. Each scene carries its own.
#pragma once

#include "frame/SoundBank.h"

namespace brontar {

class AudioClipManager : public SoundBank {
public:
    /// The bank that woke last.
    static inline Ref<AudioClipManager> Instance;

    using Clip = NamedSound;

    enum class Side { Runner, City };
    /// A level controller offers its music switch, which counts for as long as the controller lives:
    ///     AudioClipManager::obeyMuteFlag(AudioClipManager::Side::City, *this, SoundMuted);
    static void obeyMuteFlag(Side side, Component& controller, const bool& muted);
    /// Plays through the scene's bank, if it has one.
    static void playIfPresent(const std::string& soundName);

    AudioClipManager() : SoundBank("SoundManager") {}

    SoundClip coinPickSound;
    /// Started with the scene, unless empty.
    std::string openingMusic;

    void Play(const std::string& soundName) { playOnce(getSound(soundName)); }
    /// The coin sound.
    void PlaySound();
    /// Looped, unless the current mode is muted.
    void PlayMusic(const std::string& soundName) { chooseMusic(soundName, modeIsMuted()); }
    void Stop(const std::string& soundName) { stopSound(soundName); }
    void StopAll() { stopEverything(); }
    /// Applies the current mode's mute flag.
    void ToggleMute() { applyMute(modeIsMuted()); }
    const Clip* getSound(const std::string& soundName) const { return find(soundName); }

    void onWake() override;
    void onStart() override;

private:
    bool modeIsMuted() const;

    Ref<SoundSource> audioSource;
};

} // namespace brontar
