/*
 * Builds the screen where monsters are looked at, improved, bought and chosen. buildScene sets up
 * the stage, adds PlayerSelection to it and fills that component's fields with the monsters, bars,
 * buttons and texts that the helpers create, while the buttons call back into the same component.
 * The monsters share one turntable and start switched off. Each carries events that show and hide
 * its own title, so switching a monster on or off is enough to change the name on the canvas.
 */
#include "content/scenes/selection/SelectionScene.h"

#include "content/art/Effects.h"
#include "content/art/Looks.h"
#include "content/art/Monsters.h"
#include "content/art/Palette.h"
#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "content/art/Surround.h"
#include "content/scenes/loading/LoadingScreen.h"
#include "content/sounds/Banks.h"
#include "content/widgets/Widgets.h"
#include "frame/HideAfter3f.h"
#include "frame/SharedKeys.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Scenes.h"
#include "smash/citysmash/EnableDisableEvent.h"
#include "smash/citysmash/SceneHelpers.h"
#include "smash/monster/Player_Controller.h"
#include "smash/selection/PlayerSelection.h"
#include "smash/selection/ScoreManager.h"
#include "smash/selection/SelectionExits.h"

namespace brontar::selection {
namespace {

using namespace widgets;

// In metres.
constexpr float kShownHeight = 24, kPlinthHeight = 1.5f, kReach = 320;
/// The monster stands this far left of the screen's middle, in canvas units, and the stats on the right.
constexpr float kStageX = -250;

/// A square in the middle, with low houses on the camera's side and towers behind.
void addSquare(Object& town) {
    constexpr int kSide = 5, kMiddle = 2;
    const auto groundAt = [](int column, int row) {
        return column == kMiddle && row == kMiddle ? art::Ground::Plaza : art::Ground::Paved;
    };
    const art::Streets streets = art::addStreets(town, {.columns = kSide, .rows = kSide, .groundAt = groundAt});
    art::addSurround(town, {.size = streets.size});
    // The fixed seed gives the same town on each visit.
    Random random(3);
    using Kind = art::BuildingKind;
    constexpr std::array kNear{Kind::Shop, Kind::Terrace, Kind::Block};
    constexpr std::array kFar{Kind::Office, Kind::Tower};
    for (const art::Streets::Spot& lot : streets.lots) {
        // Nothing is built in the rows before the square's own, which keeps the camera's view of
        // the monster open.
        if (lot.row < kMiddle) continue;
        // Rows 2 and 3 get the low kinds, and row 4, the last, the tall ones.
        const Kind kind = lot.row == kSide - 1 ? random.pick(kFar) : random.pick(kNear);
        art::placeBuilding(town, art::buildingArt(kind, random.below(art::kBuildingVariants)), lot.pose);
    }
    for (const art::Streets::Spot& spot : streets.trees)
        if (spot.pose.position.z > 0) art::place(town, art::treeArt(art::Tree::Oak, random.below(3)), spot.pose);
}

Object& addTurntable(Object& stage) {
    // The yellow cylinder is wider but ends at 1.05 of the full 1.5, so it shows as a step around
    // the navy one.
    static const MeshPtr plinth = MeshBuilder()
                                      .color(art::palette::kSunflower)
                                      .cylinder(kZero, kUp * kPlinthHeight * 0.7f, 13, 32)
                                      .color(art::palette::kNavy)
                                      .cylinder(kZero, kUp * kPlinthHeight, 12, 32)
                                      .build();
    stage.create("Plinth").add<Model>(plinth);
    // A sibling of the plinth, so the monsters turn while the plinth stands still. Its origin is
    // at the plinth's top, which is where a monster created under it stands.
    Object& turntable = stage.create("Turntable", kUp * kPlinthHeight).setLocalEuler({0, 205, 0});
    Rotator& rotator = turntable.add<Rotator>();
    rotator.speed = 14;
    rotator.ReverseY = true;
    return turntable;
}

void addCamera(Object& stage) {
    // Eye and target share x 13, so the view runs straight along z and the turntable at x 0
    // appears left of the middle. kStageX places the titles and arrows to match, so a change to
    // one calls for a change to the other.
    Object& eye = stage.create("Main Camera", {13, 17, -50}).lookAt({13, 12.5f, 0});
    eye.tag = kMainCameraTag;
    Camera& camera = eye.add<Camera>();
    camera.fieldOfView = 46;
    camera.nearClip = 2;
    camera.farClip = kReach;
}

// Refers to fields of PlayerSelection, so that one piece of code can fill in the bar, button and
// price of any stat. A row lives only for the call it is passed to.
struct StatRow {
    Ref<ui::Image>& bar;
    Ref<Object>& button;
    Ref<ui::Text>& price;
};

void addStats(PlayerSelection& s, Object& sheet) {
    float top = 34;
    // Adds one row and moves `top` down for the next, so the order of the calls below is the order
    // on the sheet: the rows start at 34, 116, 198 and 280. The three names go to the bar, the
    // button and the price's text, in that order.
    const auto add = [&](StatRow row, std::array<const char*, 3> names, const char* caption, Tone tone, Icon which,
                         Action buy) {
        row.bar = statBar(sheet, names[0], at(kTopLeft, {26, -top - 6}, {270, 52}), tone, which, caption);
        ui::Button& key = button(sheet, names[1], at(kTopRight, {-22, -top + 4}, {156, kSmallestControl}), kYellowTone,
                                 Icon::Coin, "0", std::move(buy));
        row.button = key.object();
        row.price = captionOf(key, names[2]);
        // Four rows fill the sheet. A fifth bar would cover 368 to 420 from the top, while the
        // buttons at the foot of the 490 high sheet begin at 376.
        top += 82;
    };
    add({s.fillspeed, s.speedupgrade, s.spedtxt}, {"fillspeed", "speedupgrade", "spedtxt"}, "SPEED", kBlueTone,
        Icon::Speed, action<&PlayerSelection::Upgradeseed>(s));
    add({s.fillheal, s.healthupgrade, s.healtxt}, {"fillheal", "healthupgrade", "healtxt"}, "HEALTH", kRedTone,
        Icon::Heart, action<&PlayerSelection::Upgradehealth>(s));
    add({s.fillpower, s.powerup, s.powertxt}, {"fillpower", "powerup", "powertxt"}, "POWER", kOrangeTone, Icon::Bolt,
        action<&PlayerSelection::Upgradepower>(s));
    add({s.fillrad, s.radupgrade, s.radtxt}, {"fillrad", "radupgrade", "radtxt"}, "RADIATION", kGreenTone,
        Icon::Radiation, action<&PlayerSelection::Upgraderadiation>(s));
}

Object& addNote(Object& canvas, const char* name, const char* text, Icon which) {
    // Centred under the monster, clear of the sheet on the right.
    Object& note = toast(canvas, name, text, which, at(kBottom, {kStageX, 80}, {560, 80}));
    note.add<HideAfter3f>().time = 2;
    return note;
}

/// The select button, or the unlock button with its price, in one place at the foot of the sheet.
void addChoices(PlayerSelection& screen, Object& sheet, Object& canvas) {
    // Both buttons are centred on this spot and overlap, so only one of them can be on show at a
    // time. The unlock button is wider to make room for its price and the lock.
    const auto foot = [](float width) { return at(kBottom, {0, 26}, {width, 88}); };
    screen.selectbtn = button(sheet, "selectbtn", foot(300), kGreenTone, Icon::Tick, "SELECT",
                              action<&PlayerSelection::SelectPlayer>(screen))
                           .object();

    ui::Button& unlock = button(sheet, "unlockbtn", foot(446), kYellowTone, Icon::Coin, "0",
                                action<&PlayerSelection::unlockPlayer>(screen));
    screen.unlockbtn = unlock.object();
    // The price's text is kept separately from the button, so it can be changed without searching
    // for it.
    screen.unlocktext = captionOf(unlock, "unlocktext");
    icon(unlock, "Lock", at(kMidRight, {-20, 4}, {58, 58}), Icon::Lock);
    screen.NotEnoughMoney = addNote(canvas, "NotEnoughMoney", "Not enough cash. Smash more!", Icon::Warning);
}

} // namespace

Object& addStage(Object& parent) {
    parent.create("Environment").add<Environment>(art::dayLook(kReach));
    addSquare(parent.create("Town"));
    addCamera(parent);
    return addTurntable(parent);
}

Object& addCharacter(Object& turntable, Object& canvas, int index, const std::string& remark) {
    const art::MonsterProfile& profile = art::monsterProfile(index);
    Object& title = hiddenGroup(canvas, profile.name);
    ribbon(title, "Name", at(kTop, {kStageX, -18}, {380, 76}), profile.name);
    label(title, "Epithet", at(kBottom, {kStageX, kAboveAdStrip}, {640, 40}), profile.epithet + remark, 28);

    Object& character = turntable.create(profile.name);
    // Switched off before its components are added, so that it is not enabled while the events
    // below are still unset.
    character.setActive(false);
    character.add<Animator>(art::showMonsterGraph(index), art::buildMonster(character, index, kShownHeight).root);
    EnableDisableEvent& naming = character.add<EnableDisableEvent>();
    // Ties the title to the monster's own state. Code that switches monsters need not know about
    // titles, and the title starts hidden just as the monster starts switched off.
    naming.OnEnableEvent = show(title);
    naming.OnDisableEvent = hide(title);
    return character;
}

void buildScene(Scene& scene) {
    sounds::addBank(scene, sounds::kMenuMusic);
    loading::addLoadingScreen(scene);

    Object& stage = scene.create("Selection");
    Object& turntable = addStage(stage);
    SelectionExits& exits = stage.add<SelectionExits>();
    PlayerSelection& picker = stage.add<PlayerSelection>();
    // A city level pays about 100 cash at first and 1,800 by the fiftieth: there is a stat step or a monster to buy
    // after every win or two, a new monster every ten levels or so, and the last one is the long goal.
    picker.unlockprices = {0, 1000, 2500, 5000, 9000, 15000, 80000};
    // Each step costs at least twice the one before, and the five together come to 5,150.
    picker.upgradeprices = {100, 250, 600, 1200, 3000};
    picker.newFx = art::pickupSparkle(kShownHeight * 1.2f);
    // Half the monster's height up, and on the stage instead of the turntable, so the effect does
    // not turn with the monster.
    picker.spawnPt = stage.create("EffectPoint", kUp * kShownHeight / 2.0f);

    Object& canvas = screen(scene, "canvasplayers");
    picker.canvasplayers = canvas;
    for (int index = 0; index < kMonsterCount; ++index) {
        const char* remark = index == Player_Controller::kCharacterWithoutFire ? " (no fire breath)" : "";
        // Added in the order of the monsters' numbers, so a place in `characters` is also the
        // monster's index.
        picker.characters.emplace_back(addCharacter(turntable, canvas, index, remark));
    }
    roundButton(canvas, "Back", at(kTopLeft, {20, -18}, {76, 76}), kRedTone, Icon::Back,
                action<&SelectionExits::BackToMenu>(exits));
    roundButton(canvas, "Previous", centred({88, 88}, {kStageX - 310, 0}), kBlueTone, Icon::Left,
                action<&PlayerSelection::Prevbtn>(picker));
    // The arrows stand 310 to either side of the monster. This one ends at 104 right of the
    // screen's middle, and the sheet begins at 127, so there is little room to widen either.
    roundButton(canvas, "Next", centred({88, 88}, {kStageX + 310, 0}), kBlueTone, Icon::Right,
                action<&PlayerSelection::Nextbtn>(picker));
    picker.scoreManager = stage.add<ScoreManager>();
    picker.scoreManager->score = counter(canvas, "score", at(kTopRight, {-24, -24}, {240, 60}), Icon::Coin);

    Object& sheet = panel(canvas, "Stats", centred({490, 490}, {372, -24}));
    addStats(picker, sheet);
    addChoices(picker, sheet, canvas);
}

} // namespace brontar::selection
