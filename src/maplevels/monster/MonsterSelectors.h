// Switches on the chosen monster. Its object has one child for each monster, in their order.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

class MonsterSelectors : public Component {
public:
    static inline Ref<MonsterSelectors> instance;

    Ref<Object> Player;

    Ref<Object> GetActivePlayer();
    void UpdateActivePlayer();

    void onWake() override;
    void onStart() override { UpdateActivePlayer(); }
};

/// The index in the preference that the modes share; the first monster's when that names none.
int chosenMonster(const Preferences& preferences);

} // namespace brontar::maplevels
