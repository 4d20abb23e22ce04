// What the builders of the open world share while they put the scene together. All lengths are in metres.
#pragma once

#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/scene/Scenes.h"

namespace brontar {
class Camera;
}

namespace brontar::openworld {

/// How far one can see from the ground.
inline constexpr float kReach = 260;

struct Handles {
    Scene& scene;
    /// Each builder fills in the fields that it makes.
    MainControllerOpenWorld& hub;
    /// The canvas for what is always on screen.
    Object& hud;
    /// The part of it for the free-roaming character or vehicle, which comes up with the first landing.
    Object& roamingHud;
    /// The canvas for panels, above the controls.
    Object& windows;
    /// The canvas for fades and loading pictures, above the panels.
    Object& curtains;
};

/// A root that carries a main camera, switched off.
Camera& addView(Scene& scene, std::string name);

} // namespace brontar::openworld
