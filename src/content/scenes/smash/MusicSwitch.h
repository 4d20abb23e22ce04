// A round switch that turns a level's music off and on again through the scene's general sound bank.
#pragma once

#include "content/widgets/Widgets.h"
#include "frame/AudioClipManager.h"

namespace brontar::smash {

/// `muted` is the level controller's music flag (`GamePlay_Handler::SoundMuted`, `PlayerScale::SoundMuted`), which
/// only this switch writes; `flagName` names it in the bindings. The switch shows the face of what a press will do.
Object& addMusicSwitch(widgets::Parent parent, const ui::Place& place, AudioClipManager& bank, Component& controller,
                       bool& muted, const std::string& flagName);

} // namespace brontar::smash
