/*
 * Turns a level's stored stars into marks switched on or off, and shows the hard rows once they
 * are open.
 */
#include "maplevels/ui/StarRows.h"

namespace brontar::maplevels {

void StarRows::showMarks(const PersistentLevelDatas& level) const {
    for (const LevelModeEnums mode : kDifficulties) {
        const std::vector<Ref<Object>>& marks = byDifficulty(mode, starsTier1, starsTier2, starsTier3);
        marks.at(0)->setActive(level.hasEnemyStar(mode));
        // Marks run against the order of the tasks: of four, mark 1 shows task 4 - 1 - 1 = 2, and
        // mark 3 shows task 0.
        for (std::size_t mark = 1; mark < marks.size(); ++mark)
            marks[mark]->setActive(level.hasTaskStar(mode, marks.size() - 1 - mark));
    }
}

void StarRows::showOpenRows(const PersistentLevelDatas& level) const {
    starsHM1->setActive(level.isOpen(LevelModeEnums::hard1));
    starsHM2->setActive(level.isOpen(LevelModeEnums::hard2));
}

} // namespace brontar::maplevels
