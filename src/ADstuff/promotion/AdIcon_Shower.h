// A tappable icon of one of our other games, which hides itself unless cross-promotion is ready.
#pragma once

#include "ADstuff/promotion/PromotedImage.h"

namespace brontar {

class AdIcon_Shower : public PromotedImage {
public:
    /// Goes on through the list. It needs a first child, which is hidden when the next icon cannot be had.
    bool AdiconSwitch = true;

    void on_Icon_Click();
    /// Hides the icon for a while.
    void OnCrossbtn();
    void On_nowObject() { object().setActive(true); }

    void onEnable() override;

private:
    /// False if there is nothing to offer.
    bool begin();
    void switchToNext();
    /// Fetches that icon, and shows it when its turn comes.
    void lineUp(const std::string& entry);
    Routine ChildObj_LoadSave_Icon_Routine();
    Routine CallManageRoutine();

    Ref<Object> adiconchild;
    /// The next icon's entry.
    std::string tempChild_iconurl;
    /// The next icon is cached.
    bool is_childimage = false;
    /// Switches given up in a row for want of a next icon.
    int loopturn = 0;
};

} // namespace brontar
