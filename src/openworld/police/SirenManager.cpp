/*
 * Cars list their sirens on starting and withdraw them on being destroyed. Each frame the manager
 * compares the listed sirens' distances to its target and mutes all but one.
 */
#include "openworld/police/SirenManager.h"

#include "openworld/police/PoliceCar.h"
#include "platform/audio/SoundSource.h"

namespace brontar {

void SirenManager::RegisterCar(Ref<SoundSource> siren) {
    // An empty or already listed siren is ignored.
    if (siren && std::ranges::count(carAudioSources, siren) == 0) carAudioSources.push_back(siren);
}

void SirenManager::UnregisterCar(Ref<SoundSource> siren) {
    std::erase_if(carAudioSources, [&](const auto& listed) { return !listed || listed == siren; });
}

void SirenManager::onStart() {
    if (const auto car = object().get<PoliceCar>()) playerTransform = car->Target;
}

void SirenManager::onFrame() {
    // Empty references must go first, since the positions of the rest are read below.
    std::erase(carAudioSources, nullptr);
    if (!playerTransform || carAudioSources.empty()) return;
    // Of two as near, the older car's.
    const Ref<SoundSource> nearest = std::ranges::min(carAudioSources, {}, [&](const Ref<SoundSource>& siren) {
        return std::pair(distance(siren->object().position(), playerTransform->position()), siren->object().id());
    });
    // Only `mute` changes here; `PoliceCar` switches the source itself on and off.
    for (const auto& siren : carAudioSources) siren->mute = siren != nearest;
}

void Car::onStart() {
    if (SirenManager::Instance) SirenManager::Instance->RegisterCar(audioSource);
}

void Car::onDestroy() {
    if (SirenManager::Instance) SirenManager::Instance->UnregisterCar(audioSource);
}

} // namespace brontar
