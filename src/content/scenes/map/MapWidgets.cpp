/*
 * Makes the pieces that the windows of the map and of its levels have in common, and gives tasks
 * and difficulties their icons, titles and colours. The builders attach the component that runs a
 * piece and hand it its parts. clickInWindows works on a scene that is already built, so it
 * belongs after the last window.
 */
#include "content/scenes/map/MapWidgets.h"

#include "content/sounds/Sounds.h"
#include "maplevels/sound/SoundsManager.h"
#include "platform/scene/Scenes.h"

namespace brontar::maplevels {

Icon iconOf(LevelTasksTypes type) {
    // Listed in the order of the task types, so a new type needs its icon at the same position.
    static constexpr ByTaskType<Icon> kIcons{{Icon::None, Icon::Building, Icon::Car, Icon::Helicopter, Icon::Boat,
                                              Icon::Truck, Icon::Crane, Icon::OilTank, Icon::Tank, Icon::Radiation,
                                              Icon::Fuel}};
    return kIcons[type];
}

const char* titleOf(LevelModeEnums mode) { return std::array{"NORMAL", "HARD", "INSANE"}.at(std::size_t(mode)); }

Tone toneOf(LevelModeEnums mode) { return byDifficulty(mode, kTealTone, kOrangeTone, kRedTone); }

// The picture is inset by 6, which leaves a white ring around it. The component that picks the
// image sits on the inner picture, but the frame is returned, so that callers move, pulse or hide
// both together.
ui::Image& monsterPicture(Parent parent, const Place& place, UIPlaces which) {
    ui::Image& frame = shape(parent, "MonsterFrame", place, {ui::kFullyRound, kWhite, kWhite, 3, kInk, 6});
    picture(frame, std::string(nameOf(which)), stretch(6), {}, ui::kFullyRound).object().add<UIImageChangers>().place =
        which;
    return frame;
}

UIInfosLabel& infoLabel(Parent parent, std::string name, Icon which, const Place& place, float secondsShown) {
    Object& pill = toast(parent, std::move(name), "", which, place);
    auto& info = pill.add<UIInfosLabel>();
    // The text must be found under the name toast gives it before the next line renames it.
    info.infoText = pill.findChild("Message")->get<ui::Text>();
    info.infoText->object().name = "infoText";
    info.secondsShown = secondsShown;
    return info;
}

Actions closing(UIBaseWindows& window) {
    return {action<&UIBaseWindows::OnClick>(window), action<&UIBaseWindows::Hide>(window)};
}

// The button comes back without an action, so the caller has to set its onClick.
ui::Button& fillNotice(const Window& notice, Icon which, std::string text) {
    icon(notice.body, "Picture", at(kTop, {0, -62}, {96, 96}), which);
    paragraph(notice.body, "Message", at(kTop, {0, -160}, {kNoticeSize.x - 70, 96}), std::move(text), 28);
    return button(notice.body, "Ok", at(kBottom, {0, 30}, {220, 76}), kGreenTone, Icon::Tick, "OK");
}

UISoundsToggles& addSoundToggle(Object& parent, const Place& place) {
    auto& toggle = group(parent, "Sound", place).add<UISoundsToggles>();
    const auto face = [&](std::string name, Tone tone, Icon which) -> Object& {
        return roundButton(toggle, std::move(name), centred(place.size), tone, which,
                           action<&UISoundsToggles::OnToggleSounds>(toggle))
            .object();
    };
    // Names and icons cross over: soundOn carries the SoundOff picture and soundOff the SoundOn
    // one. Both lie on the same spot and call the same method.
    toggle.soundOn = face("soundOn", kSlateTone, Icon::SoundOff);
    toggle.soundOff = face("soundOff", kBlueTone, Icon::SoundOn);
    return toggle;
}

void clickInWindows(Scene& scene) {
    for (const Object* root : scene.roots())
        for (const auto& window : root->allInChildren<UIBaseWindows>(true))
            clickWithin(window->object(), [] { playSound(sounds::kClick.name()); });
}

} // namespace brontar::maplevels
