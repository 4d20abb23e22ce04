// What is stored about the characters: which is chosen, and their stat levels. Stored values out of range are clamped.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

enum class Stat { Radiation, Speed, Health, Power };
inline constexpr int kTopStatLevel = 5;

int selectedCharacter(const Preferences& prefs);
/// From 0 to `kTopStatLevel`.
int statLevel(const Preferences& prefs, Stat stat, int character);
void storeStatLevel(Preferences& prefs, Stat stat, int character, int level);

/// Of one object for each character, switches on only that character's.
void showOnly(const std::vector<Ref<Object>>& byCharacter, int character);

} // namespace brontar
