/*
 * Puts the counts of each entry into range once, then freezes the box as a shared const object, so
 * its holders can only read it.
 */
#include "maplevels/ChestAssets/Lootbox.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace brontar::maplevels {

void LootboxItem::Validate() {
    constexpr int kMost = 1000;
    minCount = std::clamp(minCount, 1, kMost);
    // The floor is the minCount just clamped, so this must come second: 5 and 3 become 5 and 5.
    maxCount = std::clamp(maxCount, minCount, kMost);
}

const LootboxItem* Lootbox::GetItem(BonusType type) const {
    const auto match = std::ranges::find(items, type, &LootboxItem::bonusType);
    return match == items.end() ? nullptr : &*match;
}

LootboxPtr makeLootbox(Lootbox box) {
    if (box.items.empty()) logWarning("Lootbox items are not set or empty.");
    for (LootboxItem& item : box.items) item.Validate();
    return std::make_shared<const Lootbox>(std::move(box));
}

} // namespace brontar::maplevels
