// The three rows of stars, one for each difficulty, that a level's button and its play window both show.
#pragma once

#include "maplevels/save/SaveState.h"
#include "platform/scene/Object.h"

namespace brontar::maplevels {

struct StarRows {
    /// Four marks each: the army's star, then those of the third, the second and the first task.
    std::vector<Ref<Object>> starsTier1, starsTier2, starsTier3;
    /// The rows of the two hard difficulties.
    Ref<Object> starsHM1, starsHM2;

    void showMarks(const PersistentLevelDatas& level) const;
    void showOpenRows(const PersistentLevelDatas& level) const;
};

} // namespace brontar::maplevels
