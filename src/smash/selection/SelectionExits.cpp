#include "smash/selection/SelectionExits.h"

#include "frame/Globalscript.h"
#include "frame/LoadingManager.h"
#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"

namespace brontar {

void SelectionExits::onStart() {
    // The runner hands over in portrait, and perhaps with time stopped.
    world().screen().setOrientation(Orientation::Automatic);
    clock().setTimeScale(1);
}

void SelectionExits::PlayCity() {
    prefs().setInt(keys::kScaleMode, kCitySmashMode);
    Globalscript::currentlevel = std::clamp(prefs().getInt(keys::kUnlockLevel, 0), 0, kCityLevelCount - 1) + 1;
    run(LoadingManager::Instance(world()).LoadYourAsyncScene("GamePlay2", LoadingManager::kNoAd));
}

void SelectionExits::BackToMenu() {
    Globalscript::Fromotherscene = true;
    scenes().load("MainScene");
}

} // namespace brontar
