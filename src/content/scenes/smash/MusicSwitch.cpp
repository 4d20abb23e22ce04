/*
 * Builds two round buttons in the same place and shows one at a time. A press writes the flag,
 * toggles the bank and swaps the buttons.
 */
#include "content/scenes/smash/MusicSwitch.h"

#include "platform/ui/Button.h"

namespace brontar::smash {

using namespace widgets;

Object& addMusicSwitch(Parent parent, const ui::Place& place, AudioClipManager& bank, Component& controller,
                       bool& muted, const std::string& flagName) {
    Object& toggle = group(parent, "MusicSwitch", place);
    ui::Button& silence = roundButton(toggle, "MusicOn", centred(place.size), kBlueTone, Icon::SoundOn);
    ui::Button& restore = roundButton(toggle, "MusicOff", centred(place.size), kSlateTone, Icon::SoundOff);
    silence.object().setActive(!muted);
    restore.object().setActive(muted);

    const auto setFlag = [&](bool value) -> Action {
        return {flagName + "(" + toText(value) + ")",
                [owner = Ref<Component>(controller), flag = &muted, value](float) {
                    // The flag is a raw pointer into the controller, so it is written only while
                    // the controller still exists.
                    if (owner) *flag = value;
                }};
    };
    // The bank is told to toggle, not which state to take, so it has to agree with the flag from
    // the start.
    const auto press = [&](bool mute, ui::Button& face, ui::Button& other) {
        face.onClick = {setFlag(mute), action<&AudioClipManager::ToggleMute>(bank), hide(face.object()),
                        show(other.object())};
    };
    press(true, silence, restore);
    press(false, restore, silence);
    return toggle;
}

} // namespace brontar::smash
