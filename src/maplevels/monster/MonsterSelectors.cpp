/*
 * Reads the chosen monster from the shared preference, copies the choice into the save, where
 * other code such as `IsLowBuilding` looks for it, and leaves only that child switched on.
 */
#include "maplevels/monster/MonsterSelectors.h"

#include "frame/SharedKeys.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "platform/storage/Preferences.h"

namespace brontar::maplevels {

int chosenMonster(const Preferences& preferences) {
    const int index = preferences.getInt(keys::kSelectedPlayer);
    return index >= 0 && index < kMonsterCount ? index : 0;
}

void MonsterSelectors::onWake() {
    instance = this;
    UpdateActivePlayer();
}

Ref<Object> MonsterSelectors::GetActivePlayer() {
    UpdateActivePlayer();
    return Player;
}

void MonsterSelectors::UpdateActivePlayer() {
    const int chosen = saved().selectedMonster = chosenMonster(prefs());
    for (int i = 0; i < object().childCount(); ++i) {
        // With no child at that index, `Player` keeps its former value and all children are off.
        if (i == chosen) Player = object().child(i);
        object().child(i).setActive(i == chosen);
    }
}

} // namespace brontar::maplevels
