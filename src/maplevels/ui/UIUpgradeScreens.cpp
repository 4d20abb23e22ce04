/*
 * Sells upgrades, each widget pairing a price table with a level in the save data. A purchase
 * changes the save and then calls the map's `UpdateCash`, which comes back to `RefreshWidgets`, so
 * all prices and buttons follow the new coin total.
 */
#include "maplevels/ui/UIUpgradeScreens.h"

#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UIMapScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {

void UIUpgradeScreens::Show() {
    RefreshWidgets();
    UIBaseWindows::Show();
    // Has to come after the base class's `Show`, which would otherwise leave time stopped.
    clock().setTimeScale(1);
}

void UIUpgradeScreens::RefreshWidgets() {
    for (const auto& widget : upgradeContainer->allInChildren<UIBuyUpgradeWidgets>()) widget->RefreshWidget();
}

void UIBuyUpgradeWidgets::OnBuyPressed() {
    if (saved().coinCount < upgradePrice) return uiMapScreen->windowNoCoins->Init();
    logInfo("Upgraded successfully");
    ApplyUpgrade();
}

void UIBuyUpgradeWidgets::ApplyUpgrade() {
    // The level is tested first, so a finished upgrade costs nothing, and it rises only if the
    // coins were really spent.
    if (savedLevel() < table().topLevel() && saved().spend(upgradePrice)) ++savedLevel();
    saved().Save();
    // Any other upgrade that is still affordable shows the mark again as the widgets refresh.
    if (saved().coinCount < upgradePrice) uiMapScreen->upgradeExclamation->Hide();
    uiMapScreen->UpdateCash();
}

void UIBuyUpgradeWidgets::RefreshWidget() {
    const int top = table().topLevel();
    const int level = std::clamp(savedLevel(), 0, top);
    upgradeComplete = level == top;
    // Prices are indexed by the current level: entry 0 pays for the step from 0 to 1. The top
    // level has no next step, so the old price stays and the button is hidden.
    if (!upgradeComplete) upgradePrice = table().priceArray.at(std::size_t(level));
    levelText->text = "Level: " + toText(level) + "/" + toText(top);
    if (progressImage) progressImage->setFill(float(level) / float(top));
    showValues(level);

    priceText->text = toText(upgradePrice);
    if (!upgradeComplete && saved().coinCount >= upgradePrice) uiMapScreen->upgradeExclamation->Show();
    buyButton->object().setActive(!upgradeComplete);
}

void UIBuyUpgradeWidgets::showValues(int level) {
    // From 10 to 30 over 10 levels the step is 2, so level 3 shows 16.
    const float step = float(valueMax - valueStart) / float(table().topLevel());
    valueText->text = withUnit(float(valueStart) + step * float(level));
    valueAddText->text = "+ " + withUnit(step);
}

void UpgradeHps::showValues(int level) {
    valueText->text = withUnit(table().valueAt(level));
    // The last value has no successor, so the text of the gain is then left as it was.
    if (level + 1 < std::ssize(table().valuesArray))
        valueAddText->text = "+ " + withUnit(table().valueAt(level + 1) - table().valueAt(level));
}

int& UpgradeHps::savedLevel() const { return saved().brontarStats.hpLevel; }
int& UpgradeMagnets::savedLevel() const { return saved().brontarStats.magnetLevel; }
int& UpgradesSpeed::savedLevel() const { return saved().brontarStats.speedLevel; }

} // namespace brontar::maplevels
