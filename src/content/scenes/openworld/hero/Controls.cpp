// The hero's side of the screen: stick, buttons, health, weapon slots and the displays of the sky-dive.
#include "content/scenes/openworld/hero/Hero.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/onfoot/SkyDive.h"
#include "openworld/onfoot/WeaponEquipScript.h"
#include "openworld/vehicles/PlayerInteractionScript.h"
#include "platform/kit/CharacterPad.h"
#include "platform/kit/Fighter.h"
#include "platform/kit/Launcher.h"
#include "platform/kit/OrbitCamera.h"
#include "platform/kit/Parachute.h"

namespace brontar::openworld {
namespace {

using namespace widgets;
using Pad = kit::CharacterPad;
using Slots = WeaponEquipScript;

constexpr float kSlotSize = kSmallestControl, kSlotPitch = 84, kSlotsAboveBottom = kAboveAdStrip;
/// Of the fist, the first key of the row.
constexpr float kFistX = -1.5f * kSlotPitch;
/// DROP stands over the fist with its caption below it, the highest of the weapon keys.
constexpr float kDropCaptionHeight = 32, kDropAboveBottom = kSlotsAboveBottom + kSlotSize + kDropCaptionHeight;
/// The notice of a weapon just picked up keeps this far above DROP.

void addHealthBar(Object& parent, kit::Character& character) {
    ui::Image& gauge = statBar(parent, "HealthImage", at(kTopLeft, {215, -24}, {240, 34}), kRedTone, Icon::Heart);
    auto& health = hiddenGroup(parent, "HealthSlider").add<ui::Slider>();
    health.maxValue = character.maxHealth;
    health.wholeNumbers = true;
    health.setValueQuietly(character.maxHealth);
    auto& copier = gauge.object().add<FillAmountScript>();
    copier.HealthImage = gauge;
    copier.slider = health;
    health.onChanged = action<&FillAmountScript::FillAmountFunc>(copier);
    character.healthChanged.subscribe(health, [&health](float value) { health.setValue(value); });
}

void addCrosshair(Object& parent, Pad& pad) {
    const auto addRing = [](Object& on, const char* name, float size, Color color) -> Object& {
        return shape(on, name, centred(Vec2(size)),
                     {.radius = ui::kFullyRound, .top = kClear, .bottom = kClear, .outlineWidth = 3, .outline = color})
            .object();
    };
    Object& crosshair = group(parent, "Crosshair", centred({40, 40}));
    addRing(crosshair, "Shade", 33, kInk.withAlpha(0.5f));
    addRing(crosshair, "Ring", 30, kWhite);
    patch(crosshair, "Dot", centred({6, 6}), kWhite, ui::kFullyRound);
    pad.crosshair = crosshair;
    pad.lockMark = popIn(addRing(crosshair, "Lock", 50, kRedTone.main));
}

/// Gives the picture on the fight button.
ui::Image& addActionButtons(Object& parent, Pad& pad) {
    holdButton(parent, "Jump", at(kBottomRight, {-196, 40}, {108, 108}), kBlueTone, Icon::Jump,
               action<&Pad::jump>(pad));
    Object& aim = holdButton(parent, "Aim", at(kBottomRight, {-62, 210}, {92, 92}), kSlateTone, Icon::Target,
                             action<&Pad::toggleAim>(pad))
                      .object();
    aim.setActive(false);
    pad.fighter->rearmed.subscribe(aim, [&aim, fighter = pad.fighter] { aim.setActive(bool(fighter->weapon())); });
    Object& fight = holdButton(parent, "Fight", at(kBottomRight, {-36, 40}, {150, 150}), kOrangeTone, Icon::Fist,
                               action<&Pad::pressAttack>(pad), action<&Pad::releaseAttack>(pad))
                        .object();
    return *fight.findChild("Icon")->get<ui::Image>();
}

Object& addKey(Object& parent, std::string name, const Place& place, Tone tone) {
    const ui::Shape look{.radius = 18, .top = tone.light, .bottom = tone.main, .outlineWidth = 3, .outline = kInk};
    return shape(parent, std::move(name), place, look).object();
}

/// An empty key whose first child is the weapon's picture.
ui::Button& addSlotKey(Object& parent, std::string name, const Place& place, Tone tone, const Place& picturePlace) {
    Object& key = addKey(parent, std::move(name), place, tone);
    picture(key, "Picture", picturePlace, {}).setEnabled(false);
    ui::Button& button = makeButton(key);
    button.interactable = false;
    return button;
}

void addSlot(Object& row, Slots& slots, int slot) {
    const float x = (float(slot) - 0.5f) * kSlotPitch;
    const std::string number = toText(slot);
    Object& socket = group(row, "Socket" + number, at(kBottom, {x, kSlotsAboveBottom}, Vec2(kSlotSize)));
    socket.add<ui::Button>();
    slots.OriginalPos.emplace_back(socket);
    slots.selectors.emplace_back(
        patch(row, "Selector", at(kBottom, {x, kSlotsAboveBottom - 5}, Vec2(kSlotSize + 10)), kGoldText, 24).object());

    ui::Button& draw =
        addSlotKey(row, "Slot" + number, at(kBottom, {x, kSlotsAboveBottom}, Vec2(kSlotSize)), kBlueTone, stretch(9));
    // A tab above the weapon in hand puts it away again.
    ui::Button& stow =
        addSlotKey(row, "Stow" + number, at(kBottom, {x, kSlotsAboveBottom + kSlotPitch}, Vec2(kSlotSize)), kSlateTone,
                   at(kMidLeft, {7, 0}, {34, 34}));
    icon(stow, "Arrow", at(kMidRight, {-7, 0}, {22, 22}), Icon::Down);
    stow.object().setActive(false);
    slots.buttons.emplace_back(draw);
    slots.buttonsEquiped.emplace_back(stow);
    slots.AfterEquipPos.emplace_back(stow.object());
    slots.SlotSprite.push_back(draw.object().child(0).get<ui::Image>());
    slots.SlotSpriteEquip.push_back(stow.object().child(0).get<ui::Image>());
}

/// The slots follow what he really holds, whichever button put it there.
void showWeaponInHand(Slots& slots) {
    const kit::Fighter& fighter = *slots.itemManager;
    for (const auto& part : slots.selectors) part->setActive(false);
    for (const auto& part : slots.AfterEquipPos) part->setActive(false);
    const auto held = std::ranges::find(kHeroWeapons, fighter.weapon(),
                                        [&fighter](const HeroWeapon& weapon) { return fighter.items.at(weapon.id); });
    slots.WeaponSprite(int(held - kHeroWeapons.begin()));
    if (held == kHeroWeapons.end() || !slots.weaponSlotMap.contains(held->id)) return;
    slots.SelectorOn(slots.weaponSlotMap[held->id]);
    slots.OriginalPosition(slots.weaponSlotMap[held->id]);
}

/// It shows while he holds that weapon, well away from the thumb that fires it: over the fist, which is what he is left
/// with, and beside the tab that puts the weapon away.
void addDropButton(Object& row, Slots& slots, const HeroWeapon& weapon) {
    Object& drop = roundButton(row, "Drop", at(kBottom, {kFistX, kDropAboveBottom}, Vec2(kSlotSize)), kRedTone,
                               Icon::Close, action<&Slots::DropWeapon>(slots, weapon.id))
                       .object();
    // No wider than the fist, so that it keeps clear of the tab.
    label(drop, "Label", at(kBottom, {0, -kDropCaptionHeight + 4}, {kSlotSize, kDropCaptionHeight}), "DROP",
          kSmallestText);
    drop.setActive(false);
    kit::Fighter& fighter = *slots.itemManager;
    fighter.rearmed.subscribe(
        drop, [&drop, &fighter, id = weapon.id] { drop.setActive(fighter.weapon() == fighter.items.at(id)); });
}

void addWeaponSlots(Handles& handles, Object& parent, kit::Fighter& fighter, ui::Image& fightPicture) {
    // On an object that stays on, so that its locks run out even if he gets into a car meanwhile.
    Slots& slots = handles.scene.create("WeaponEquip").add<Slots>();
    // Ahead of its waking, for the builder of the pickups.
    Slots::instance = slots;
    slots.itemManager = fighter;
    slots.FightImg = fightPicture;
    slots.equipSlots = int(kHeroWeapons.size());
    // As far right as the jump key lets it go, so that DROP, over the fist, stays clear of the hero, who stands a
    // little left of the middle.
    Object& row = group(parent, "WeaponSlots", at(kBottomRight, {-308, 0}, {4 * kSlotPitch, kSlotSize}));
    Object& fist = addKey(row, "Fist", at(kBottom, {kFistX, kSlotsAboveBottom}, Vec2(kSlotSize)), kOrangeTone);
    icon(fist, "Icon", stretch(11), Icon::Fist);
    for (const HeroWeapon& weapon : kHeroWeapons) {
        addSlot(row, slots, int(slots.WeaponSpriteNew.size()));
        addDropButton(row, slots, weapon);
        slots.WeaponSpriteNew.push_back(sprite(weapon.icon));
        slots.weaponPrefabs.emplace_back(fighter.items.at(weapon.id)->object());
    }
    // The fist's picture comes after the weapons'.
    slots.WeaponSpriteNew.push_back(sprite(Icon::Fist));
    fighter.rearmed.subscribe(slots, [&slots] { showWeaponInHand(slots); });

    auto& interaction = fighter.object().add<PlayerInteractionScript>();
    interaction.ShootIcon = fightPicture;
    interaction.shootSprite = slots.WeaponSpriteNew;
    makeButton(fist, {action<&Slots::Punch>(slots),
                      action<&PlayerInteractionScript::ShootIconAssign>(interaction, int(kHeroWeapons.size()))});
}

/// While he is in the air these take the place of `onTheGround`.
void addDiveDisplays(Object& parent, const Hero& hero, Pad& pad, Object& onTheGround) {
    Object& displays = hiddenGroup(parent, "DiveDisplays");
    Object& altimeter = hero.root.create("Altimeter", kUp * 0.05f);
    auto& height = altimeter.add<ParachuteHeightDisplay>();
    height.heightText = counter(displays, "heightText", at(kBottom, {0, 40}, {230, 60}), Icon::Parachute);
    height.groundLayer = layerMask(layers::kGround);
    height.setEnabled(false);
    Object& ripcord = pulse(roundButton(displays, "OpenParachute", at(kBottomRight, {-50, 66}, {150, 150}), kGreenTone,
                                        Icon::Parachute, action<&Pad::openParachute>(pad), "OPEN"));
    const auto setInFlight = [&displays, &ripcord, &height, &onTheGround](bool inFlight) {
        for (Object* part : {&displays, &ripcord}) part->setActive(inFlight);
        height.setEnabled(inFlight);
        onTheGround.setActive(!inFlight);
    };
    hero.parachute.diving.subscribe(displays, [setInFlight] { setInFlight(true); });
    hero.parachute.opening.subscribe(displays, [&ripcord] { ripcord.setActive(false); });
    hero.parachute.closing.subscribe(displays, [setInFlight] { setInFlight(false); });
}

} // namespace

void addHeroControls(Handles& handles, const Hero& hero) {
    MainControllerOpenWorld& hub = handles.hub;
    Pad& pad = hero.root.add<Pad>();
    pad.character = hero.character;
    pad.fighter = hero.fighter;
    pad.parachute = hero.parachute;
    pad.camera = hub.PlayerCamera->get<kit::OrbitCamera>();

    // Below the hero, so that it comes and goes with him.
    Object& canvas = screen(hero.root, "OnFootCanvas");
    hero.character.onDeath.add(hide(canvas));
    Object& steering = hiddenGroup(canvas, "Steering");
    stick(steering);
    Object& landed = hiddenGroup(canvas, "Landed");
    addHealthBar(landed, hero.character);
    Object& actions = group(landed, "Actions");
    addCrosshair(actions, pad);
    addWeaponSlots(handles, actions, hero.fighter, addActionButtons(actions, pad));
    addDiveDisplays(steering, hero, pad, actions);

    handles.roamingHud.setActive(false);
    hub.UiDuringFly = {steering, landed, handles.roamingHud};
}

} // namespace brontar::openworld
