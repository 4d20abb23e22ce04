// The upgrade screen, and the widgets on it that each sell one upgrade.
#pragma once

#include "maplevels/UpgradesManagers.h"
#include "maplevels/ui/UIBaseWindows.h"

namespace brontar::maplevels {

class UIMapScreens;

class UIUpgradeScreens : public UIBaseWindows {
public:
    Ref<Object> upgradeContainer;

    /// The one window that leaves time running.
    void Show() override;
    void RefreshWidgets();

    void onStart() override { RefreshWidgets(); }
};

class UIBuyUpgradeWidgets : public Component {
public:
    /// May be left out.
    Ref<ui::Image> progressImage;
    Ref<ui::Button> buyButton;
    Ref<ui::Text> priceText, levelText, valueText, valueAddText;
    /// The unit, written after the values.
    std::string valueDesc;
    /// The values shown at the first and the top level, which need not be the table's own.
    int valueStart = 0, valueMax = 0;
    Ref<UIMapScreens> uiMapScreen;

    void OnBuyPressed();
    void ApplyUpgrade();
    void RefreshWidget();

protected:
    virtual const HelperUpgradesStruct& table() const = 0;
    /// The save file's field.
    virtual int& savedLevel() const = 0;
    /// Even steps from `valueStart` to `valueMax`.
    virtual void showValues(int level);

    std::string withUnit(float value) const { return toText(value) + " " + valueDesc; }

private:
    int upgradePrice = 0;
    bool upgradeComplete = false;
};

class UpgradeHps : public UIBuyUpgradeWidgets {
    const HelperUpgradesStruct& table() const override { return UpgradesManagers::instance->hpUpgrade; }
    int& savedLevel() const override;
    void showValues(int level) override;
};

class UpgradeMagnets : public UIBuyUpgradeWidgets {
    const HelperUpgradesStruct& table() const override { return UpgradesManagers::instance->magnetUpgrade; }
    int& savedLevel() const override;
};

class UpgradesSpeed : public UIBuyUpgradeWidgets {
    const HelperUpgradesStruct& table() const override { return UpgradesManagers::instance->speedUpgrade; }
    int& savedLevel() const override;
};

} // namespace brontar::maplevels
