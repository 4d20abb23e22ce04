// The monster map's sound bank, which obeys the save file's sound switch, and the toggle that flips the switch.
#pragma once

#include "frame/SoundBank.h"
#include "maplevels/SoleManager.h"

namespace brontar::maplevels {

using Sounds = NamedSound;

class SoundsManager : public SoundBank, public SoleManager<SoundsManager> {
public:
    SoundsManager() : SoundBank("SoundsManager") {}

    void Play(const std::string& soundName);
    void PlayMusic(const std::string& soundName);
    void Stop(const std::string& soundName) { stopSound(soundName); }
    void StopAll() { stopEverything(); }
    /// Applies the switch as it now stands.
    void ToggleMute();
    const Sounds* getSounds(const std::string& soundName) const { return find(soundName); }

    void onWake() override;
};

/// An empty name plays nothing.
void playSound(const std::string& soundName);

class UISoundsToggles : public Component {
public:
    /// Each face offers what a press would do, so `soundOn` shows while muted. Either may be left out.
    Ref<Object> soundOn, soundOff;

    void UpdateSoundsButton();
    void OnToggleSounds();
    /// Brings the bank and the faces into line with the switch, if something else has changed it.
    void applySwitch();

    void onStart() override { UpdateSoundsButton(); }

private:
    bool showsMuted_ = false;
};

} // namespace brontar::maplevels
