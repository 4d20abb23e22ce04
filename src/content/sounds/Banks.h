// Gives scenes and objects their sound.
//     sounds::addBank(scene, sounds::kMenuMusic);
//     sounds::addLoop(helicopter, sounds::kRotor, 0.6f, 90);
#pragma once

#include "content/sounds/Sounds.h"
#include "frame/AudioClipManager.h"

namespace brontar::sounds {

/// The general bank with every one-shot. The music, if any, is named "music" and starts with the scene.
AudioClipManager& addBank(Scene& scene, const SoundClip& music = {});
/// The buttons within the part click through the scene's general bank.
void clickThroughBank(Object& part);
/// What a bank holds: every one-shot at its place in the mix, and the music.
std::vector<NamedSound> bankEntries(const SoundClip& music);

/// A source for one-shots. `range` is in metres; 0 is heard everywhere.
SoundSource& addSource(Object& object, float volume = 0.6f, float range = 0);
/// A source that plays the clip round and round while its object is on.
SoundSource& addLoop(Object& object, const SoundClip& clip, float volume = 0.5f, float range = 0);

} // namespace brontar::sounds
