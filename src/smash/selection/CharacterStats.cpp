/*
 * Reads and writes the character choice and stat levels in the preferences, clamping on reading,
 * and switches between per-character objects.
 */
#include "smash/selection/CharacterStats.h"

#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"

namespace brontar {
namespace {

std::string keyOf(Stat stat, int character) {
    // Must follow the order of Stat; Speed for character 2 is stored under "speed2".
    constexpr std::array kPrefixes{"radiation", "speed", "health", "power"};
    return kPrefixes.at(std::size_t(stat)) + toText(character);
}

} // namespace

int selectedCharacter(const Preferences& prefs) {
    return std::clamp(prefs.getInt(keys::kSelectedPlayer, 0), 0, kMonsterCount - 1);
}

int statLevel(const Preferences& prefs, Stat stat, int character) {
    const float stored = prefs.getFloat(keyOf(stat, character), 0);
    // Capped while still a float, since converting one too large for int is undefined: 7.9 gives
    // 5, 2.7 gives 2.
    return stored > 0 ? int(std::min(stored, float(kTopStatLevel))) : 0;
}

void storeStatLevel(Preferences& prefs, Stat stat, int character, int level) {
    prefs.setFloat(keyOf(stat, character), float(level));
}

void showOnly(const std::vector<Ref<Object>>& byCharacter, int character) {
    const Ref<Object>& chosen = byCharacter.at(std::size_t(character));
    for (const Ref<Object>& each : byCharacter)
        if (each != chosen) each->setActive(false);
    chosen->setActive(true);
}

} // namespace brontar
