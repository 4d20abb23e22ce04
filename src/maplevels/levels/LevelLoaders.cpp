/*
 * Settles which scene to load, or goes to the map instead, then moves the bar once a frame until
 * the load is done.
 */
#include "maplevels/levels/LevelLoaders.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"

namespace brontar::maplevels {

void LevelLoaders::onStart() {
    progressBar->setFill(0);
    if (levelToLoad.empty()) {
        if (std::ranges::count(saved().levelData, true, &PersistentLevelDatas::unlocked) > 1)
            return LevelManagers::Instance()->LoadMenu();
        levelToLoad = playedLevel().name;
    }
    run(load(levelToLoad));
}

// The name is taken by value, because the routine runs on after the call and levelToLoad may be
// given a new value meanwhile.
Routine LevelLoaders::load(std::string sceneName) {
    constexpr float kFullAt = 0.7f;
    co_await waitFrame();
    // Puts time back to normal speed, whatever scale was set before.
    clock().setTimeScale(1);
    const std::shared_ptr<SceneLoad> loading = scenes().loadAsync(sceneName);
    if (loading->failed) LevelManagers::Instance()->LoadMenu();
    while (!loading->done) {
        progressBar->setFill(loading->progress > kFullAt ? kFullAt : clamp01(loading->progress / kFullAt));
        co_await waitFrame();
    }
}

} // namespace brontar::maplevels
