/*
 * On a night level, overwrites the scene's sun, fog and shade with the component's own colours; on
 * others the scene keeps its look.
 */
#include "maplevels/levels/LevelsController.h"

#include "maplevels/levels/LevelManagers.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"

namespace brontar::maplevels {

void LevelsController::onStart() {
    constexpr float kMoonIntensity = 0.5f;
    const Ref<Camera> gameCamera = Camera::main(world());
    Look& gameLight = Environment::current(world())->look;
    if (playedLevel().dayTime == DayNightTimes::Night) {
        gameLight.sunIntensity = kMoonIntensity;
        gameLight.sunColor = nightLightColor;
        gameLight.fogColor = nightFogColor;
        gameLight.shadeColor = nightAmbientColor;
    }
    // Done by day too, so that the background matches whatever fog is in force.
    gameCamera->backgroundColor = gameLight.fogColor;
}

} // namespace brontar::maplevels
