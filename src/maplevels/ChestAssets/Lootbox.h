// A kind of lootbox, and what its window lists.
#pragma once

#include <memory>
#include <vector>

namespace brontar::maplevels {

/// All but the last ask for a video first.
enum class LootboxType { Bronze, Silver, Gold, CollectOnly };
enum class BonusType { Radiation, Rage, SpecialAbility, Heart, Revive, MonsterUnlock };

struct LootboxItem {
    BonusType bonusType = BonusType::Radiation;
    /// The range of the count that is shown.
    int minCount = 1, maxCount = 1;

    /// Brings both into 1..1000, and into order.
    void Validate();
};

struct Lootbox {
    LootboxType lootboxType = LootboxType::Bronze;
    /// Its share of the spawner's draw.
    int weight = 1;
    std::vector<LootboxItem> items;

    /// The first of that type, or null.
    const LootboxItem* GetItem(BonusType type) const;
};
using LootboxPtr = std::shared_ptr<const Lootbox>;

/// Validates its items, and warns if it has none.
LootboxPtr makeLootbox(Lootbox box);

} // namespace brontar::maplevels
