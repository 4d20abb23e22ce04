// The screen for choosing a monster: the one in question on a stage, and all seven on a sheet beside it.
#include "content/scenes/map/MapWindows.h"

#include "content/art/Monsters.h"
#include "content/art/Portraits.h"
#include "content/scenes/map/Monster.h"
#include "content/scenes/selection/SelectionScene.h"
#include "frame/HideAfter3f.h"
#include "maplevels/ui/PlayerSelection_MonsterSmash.h"
#include "platform/scene/Scenes.h"
#include "smash/citysmash/EnableDisableEvent.h"

namespace brontar::maplevels {
namespace {

using Picker = PlayerSelection_MonsterSmash;
// The one name stands for two operations.
constexpr void (Picker::*kShowMonster)(int) = &Picker::SelectPlayer;
constexpr void (Picker::*kPlay)() = &Picker::SelectPlayer;

void addThumbnail(Picker& picker, Object& sheet, int index, Quaddle::GamesManager& games) {
    Object& cell = group(sheet, "Monster" + toText(index), gridCell(index, 4, {108, 108}, {10, 14}, 84));
    Object& frame = patch(cell, "Selected", stretch(-6), kGoodText, 24).object();
    frame.setActive(false);
    // The frame shows only round the monster that has been chosen, which the map's pictures are to follow.
    frame.add<EnableDisableEvent>().OnEnableEvent = action<&Quaddle::GamesManager::ChangeMonster>(games, index);
    picker.selectors.emplace_back(frame);
    patch(cell, "Edge", stretch(), kInk, 20);
    picture(cell, "Portrait", stretch(4), art::monsterPortrait(index), 16);
    ui::Image& lock = patch(cell, "Locked", stretch(4), kInk.withAlpha(0.35f), 16);
    icon(lock, "Padlock", at(kBottomRight, {6, -6}, {46, 46}), Icon::Lock);
    picker.LockImgs.emplace_back(lock.object());
    makeButton(cell, action<kShowMonster>(picker, index));
}

void addChoices(Picker& picker, Object& sheet, UIMapScreens& map) {
    const Place foot = at(kBottom, {0, 28}, {462, 88});
    picker.selectbtn =
        pulse(button(sheet, "selectbtn", foot, kGreenTone, Icon::Play, "PLAY", action<kPlay>(picker)), 0.02f);
    Object& unlocks = group(sheet, "unlockbtn", foot);
    picker.unlockbtn = unlocks;
    ui::Button& buy = button(unlocks, "UnlockByCoins", at(kMidLeft, {0, 0}, {224, 88}), kYellowTone, Icon::Radiation,
                             "0", {action<&Picker::unlockPlayer>(picker), action<&UIMapScreens::UpdateCash>(map)});
    picker.unlocktext = captionOf(buy, "unlocktext");
    button(unlocks, "UnlockByVideo", at(kMidRight, {0, 0}, {224, 88}), kPurpleTone, Icon::Video, "FREE",
           action<&Picker::unlockplayer>(picker));
}

} // namespace

Object& addMonsterSelection(Scene& scene, UIMapScreens& map, Object& island, Quaddle::GamesManager& games) {
    Object& root = scene.create("MonsterSelection");
    root.setActive(false);
    Object& canvas = screen(root, "canvasplayers");
    auto& picker = root.add<Picker>();
    picker.canvasplayers = canvas;
    picker.maincamera = island;
    picker.modeSel = map.lvlSel;
    // A map level pays 400 coins at first and 2,000 or more in the hard runs: the monsters come one after another
    // through the three difficulties, the last with the final levels.
    picker.unlockprices = {0, 800, 1500, 2200, 3000, 4500, 8000};

    Object& turntable = selection::addStage(root);
    Object& sheet = panel(canvas, "Sheet", centred({510, 470}, {362, -34}));
    label(sheet, "Heading", at(kTop, {0, -22}, {460, 48}), "CHOOSE YOUR MONSTER", 34);
    Object& studios = scene.create("Portraits");
    for (int index = 0; index < kMonsterCount; ++index) {
        const char* remark = index == kLaserMonster ? " (with a laser turret)" : "";
        picker.characters.emplace_back(selection::addCharacter(turntable, canvas, index, remark));
        art::addPortraitStudio(studios, index);
        addThumbnail(picker, sheet, index, games);
    }
    addChoices(picker, sheet, map);
    roundButton(canvas, "Back", at(kTopLeft, {20, -14}, Vec2(kSmallestControl)), kRedTone, Icon::Back,
                action<&Picker::BackBtn>(picker));
    picker.NotEnoughMoney = toast(canvas, "NotEnoughMoney", "Not enough rads. Smash more!", Icon::Warning,
                                  at(kBottom, {-250, 80}, {560, 80}));
    picker.NotEnoughMoney->add<HideAfter3f>();
    return root;
}

} // namespace brontar::maplevels
