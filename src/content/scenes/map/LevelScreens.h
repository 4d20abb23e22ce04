// What a level shows on its canvas: the display and the controls, and the windows over them.
#pragma once

#include "maplevels/ui/UIIngamesControllers.h"

namespace brontar::maplevels {

class UIIngamePausee;
class UILevelTasksTexts;

/// Links them to the display, and gives the pause window.
UIIngamePausee& addLevelWindows(Scene& scene, UIIngamesControllers& display, UILevelTasksTexts& tasks);
/// With the windows.
UIIngamesControllers& addLevelDisplay(Scene& scene);

} // namespace brontar::maplevels
