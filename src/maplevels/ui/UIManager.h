// The frame round the map: its main panel with the gift, the store pages and the exit, and the totals shown there.
#pragma once

#include "maplevels/ui/Fwd.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

/// 1 while the map's menu is to open on its level selection.
inline constexpr const char* kMainMenuShownKey = "MainMenuShown";

class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    std::vector<Ref<ui::Text>> gameCashText, starsText;
    Ref<Object> loading, Native_Ad;
    Ref<ui::Image> loadingSlider;
    /// The main panel and the map.
    Ref<Object> MM, LevelSelection;

    void EarningUpdate();
    /// Runs the loading bar, then shows the object.
    void LoadObjectAfterLoading(Ref<Object> G_Obj);
    void addcall();
    /// Coins for a break interstitial.
    void RewardWV();
    void More_Games();
    void Rateus();
    void ExitBtn();

    void onWake() override;
    void onStart() override;
    void onAppQuit() override;

private:
    Routine showAfterLoading(Ref<Object> shown);
};

/// The mode's make-believe loading: takes a bar from 0 to 99 in four real seconds, a step after each wait.
Routine fillLoadingBar(Ref<ui::Image> bar);

} // namespace brontar::maplevels
