// Lets only the siren nearest to the player be heard.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class SoundSource;

class SirenManager : public Component {
public:
    static inline Ref<SirenManager> Instance;

    std::vector<Ref<SoundSource>> carAudioSources;
    /// Taken from the `PoliceCar` on the same object.
    Ref<Object> playerTransform;

    void RegisterCar(Ref<SoundSource> siren);
    void UnregisterCar(Ref<SoundSource> siren);

    void onWake() override { Instance = this; }
    void onStart() override;
    void onFrame() override;
};

/// Keeps a car's siren on the manager's list for as long as the car exists.
class Car : public Component {
public:
    Ref<SoundSource> audioSource;

    void onStart() override;
    void onDestroy() override;
};

} // namespace brontar
