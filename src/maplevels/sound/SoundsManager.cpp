/*
 * Routes sound requests through the mute flag in the save data, and keeps the toggle's two faces
 * in line with it. A press flips the flag, saves it, and lets applySwitch update the bank and the
 * faces. The toggle remembers which state it last drew, so that it can tell whether there is
 * anything to update.
 */
#include "maplevels/sound/SoundsManager.h"

#include "maplevels/save/PersistentDataManagers.h"

namespace brontar::maplevels {

void SoundsManager::onWake() {
    if (becomeInstance(*this)) createSources("Sounds");
}

void SoundsManager::Play(const std::string& soundName) {
    const Sounds* sound = getSounds(soundName);
    if (!saved().soundMuted) playOnce(sound);
}

void SoundsManager::PlayMusic(const std::string& soundName) { chooseMusic(soundName, saved().soundMuted); }

void SoundsManager::ToggleMute() { applyMute(saved().soundMuted); }

void playSound(const std::string& soundName) {
    if (!soundName.empty()) SoundsManager::Instance()->Play(soundName);
}

void UISoundsToggles::UpdateSoundsButton() {
    showsMuted_ = saved().soundMuted;
    if (soundOn) soundOn->setActive(saved().soundMuted);
    if (soundOff) soundOff->setActive(!saved().soundMuted);
}

void UISoundsToggles::OnToggleSounds() {
    saved().soundMuted = !saved().soundMuted;
    saved().Save();
    applySwitch();
}

void UISoundsToggles::applySwitch() {
    // Once UpdateSoundsButton has stored the new state, a further call with the flag unchanged
    // ends here.
    if (showsMuted_ == saved().soundMuted) return;
    SoundsManager::Instance()->ToggleMute();
    UpdateSoundsButton();
}

} // namespace brontar::maplevels
