// The runner's display and controls, and the panels of its start and its two endings.
#pragma once

namespace brontar {
class AI_Enemy;
class PlayerScale;
class Scene;
} // namespace brontar

namespace brontar::runner {

void addScreens(Scene& scene, PlayerScale& level, AI_Enemy& rival);

} // namespace brontar::runner
