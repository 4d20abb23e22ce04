// The sounds and claw trails that the monster's animations call for.
#pragma once

#include "platform/audio/SoundSource.h"

namespace brontar {

class abilitySound : public Component {
public:
    Ref<SoundSource> audioSource;
    SoundClip roarVombra;
    SoundClip chestBeatSound;
    Ref<Object> trailFxL;
    Ref<Object> trailFxR;

    void playSound() { audioSource->playOnce(roarVombra); }
    void playChestBeatSound() { audioSource->playOnce(chestBeatSound); }
    void FxPlay() { showTrails(true); }
    void FxStop() { showTrails(false); }

private:
    void showTrails(bool shown) {
        trailFxL->setActive(shown);
        trailFxR->setActive(shown);
    }
};

} // namespace brontar
