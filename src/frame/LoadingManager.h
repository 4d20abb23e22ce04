// The loading screen of the smash modes, which outlives scene loads. The caller runs the routine on itself:
//     run(LoadingManager::Instance(world()).LoadYourAsyncScene("MainScene", LoadingManager::kBreakAd));
#pragma once

#include "frame/Singleton.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class LoadingManager : public Singleton<LoadingManager> {
public:
    /// Values of `AdIndex`. Only the break asks for an ad.
    static constexpr int kNoAd = 0, kBreakAd = 1, kRestart = 2, kNextLevel = 3;

    // A manager that was made on demand has none of these, and only counts and loads.
    Ref<Object> canvas;
    /// Held for the screen's layout; the count does not fill it.
    Ref<ui::Image> loadingBar;
    Ref<ui::Text> progressText;
    /// The overlay of the last part of the count.
    Ref<Object> interstitial;

    /// Counts for about 8.3 s of real time, then loads the scene.
    Routine LoadYourAsyncScene(std::string scene, int AdIndex);
    void ShowLoading();
    void HideLoading();
    void OnSceneLoaded(Scene& scene, LoadMode mode);

    void onEnable() override;
    void onDisable() override;

private:
    void showOverlay(bool shown);
};

} // namespace brontar
