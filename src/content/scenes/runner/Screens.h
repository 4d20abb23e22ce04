// The runner's display and controls, and the panels of its start and its two endings.
#pragma once

namespace brontar {
class AudioClipManager;
class PlayerScale;
class Scene;
} // namespace brontar

namespace brontar::runner {

/// The music switch works through `bank`.
void addScreens(Scene& scene, PlayerScale& level, AudioClipManager& bank);

} // namespace brontar::runner
