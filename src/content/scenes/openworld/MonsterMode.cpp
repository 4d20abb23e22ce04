/*
 * Builds the hero's turn as the monster: a portal in the city, a short film in which the monster
 * grows out of it, a rampage, and a drop from the sky back into town. The portal, the film, the
 * rampage and the clouds are made once, with the scene, and start switched off. The hub and the
 * portal's trigger both hold the film and the rampage. These two share one pose, so that the
 * monster plays on from where it grew. The portal has to be made first, since the warning hangs
 * from its holder and the film looks up its gate.
 */
#include "content/scenes/openworld/MonsterMode.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/hero/Guides.h"
#include "content/scenes/smash/Enemies.h"
#include "content/scenes/smash/FollowCamera.h"
#include "content/scenes/smash/Hud.h"
#include "content/scenes/smash/Monster.h"
#include "content/scenes/smash/Wreckage.h"
#include "content/sounds/Banks.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/hub/MonsterReports.h"
#include "openworld/hub/Portal.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/hub/Viewpoints.h"
#include "platform/animation/Animator.h"
#include "platform/kit/Minimap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshBuilder.h"
#include "smash/citysmash/EnableDisableEvent.h"
#include "smash/selection/CharacterStats.h"

namespace brontar::openworld {
namespace {

using namespace widgets;
namespace palette = art::palette;

// The monster's height. Its hide, the cameras' framing, the shockwave and the height of the
// helicopters are worked out from it, so a change here carries through to them.
constexpr float kMonsterMetres = 24;
constexpr float kPortalRadius = 5;
/// The share of a rocket's damage that the monster feels.
constexpr float kHideThickness = 0.12f;
// Above the drop zone: 25 m over `layout::kRoofline`, and far below the lid at `layout::kCeiling`.
constexpr float kReturnHeight = 95;

// Fills in `hub.BrontarCube`, which `addWarning` needs. What it returns is the portal inside that
// holder, with a switch of its own.
Object& addPortal(Handles& handles) {
    // A car mission switches the holder off, whether or not the portal has opened.
    handles.hub.BrontarCube = handles.scene.create("BrontarCube");
    // The trigger is 9 m wide, 10 m high and 2 m deep: a little narrower than the ring, so that
    // only a step through the opening counts.
    Object& portal = handles.hub.BrontarCube->create("Portal").setPose(layout::portal()).setLayer(layers::kPickups);
    portal.setActive(false);
    portal.add<Collider>(Shape::standingBox({2 * kPortalRadius - 1, 2 * kPortalRadius, 2})).setTrigger(true);

    constexpr int kStones = 12;
    // With the centre 4 m up and a radius of 5 m, the ring's foot lies 1 m under the ground, and
    // one can walk in without a step.
    const Vec3 middle = kUp * (kPortalRadius - 1);
    MeshBuilder ring;
    for (int i = 0; i < kStones; ++i) {
        // The stones stand 30 degrees apart. The turn comes between the two shifts, so that each
        // stone is carried out from the centre and its spike points outwards. The `pop` that ends
        // the spike undoes this `push`; without it the next stone would start from the last one's
        // place.
        ring.push().translate(middle).rotate(0, 0, 360.0f * float(i) / kStones).translate(kUp * kPortalRadius);
        ring.color(palette::kNavy).taperedBox(kZero, {2.5f, 1.6f}, {3, 1.2f}, 1.1f);
        ring.color(palette::kLilac)
            .glow(1)
            .cone(kUp * 1.1f, kUp * (i % 2 == 0 ? 3.2f : 2.1f), 0.55f, 4, Caps::None)
            .pop();
    }
    // The film finds the gate by this name and hides it, ring and swirl together, so both must
    // stay under it.
    Object& gate = portal.create("Gate");
    gate.add<Model>(ring.build());
    art::portalSwirl(2 * kPortalRadius).build(gate.create("Swirl", middle));
    addWaypoint(handles, portal, widgets::Icon::Portal, widgets::kPurpleTone).height = 2 * kPortalRadius + 8;
    smash::addMarker(gate, 2 * kPortalRadius + 4, 0.8f, palette::kViolet).setActive(true);
    sounds::addLoop(portal, sounds::kPortal, 0.6f, 60);
    return portal;
}

/// Gives what holds the two messages.
Object& addWarning(Handles& handles, Object& portal) {
    Object& notices = screen(*handles.hub.BrontarCube, "PortalNotices", kHudOrder + 1);
    // Under the counters and no wider than they are, so that it leaves the score's stars in sight; above where the
    // portal's waypoint can be.
    const Place place = at(kTopRight, {-108, -84}, {380, 70});
    // The script sits in the scene itself and not under the holder, so that it stays on while a
    // car mission has the holder switched off.
    auto& script = handles.scene.create("PortalScript").add<BrontorPortalScript>();
    script.portalBrontor = portal;
    script.warningPanel = toast(notices, "warningPanel", "A portal has opened in the city!", Icon::Warning, place);
    script.warningPanel->add<smash::Crash>(0.5f);
    script.RushToPortal =
        toast(notices, "RushToPortal", "Step through it and become the monster!", Icon::Portal, place);
    script.RushToPortal->add<Disable_Me>(6.0f);
    return notices;
}

/// The monster swells out of the portal and roars, while the camera draws back and up.
Object& addTimeline(Handles& handles, portalColider& trigger, Pose spot) {
    constexpr float kSeconds = 5.5f, kGateFallsAt = 1.7f, kFullGrownAt = 3.4f;
    Object& timeline = handles.scene.create("PortalTimeLine").setPose(spot);
    timeline.setActive(false);
    timeline.add<smash::Crash>(0.6f, "Teleport");

    // The character is read while the scene is built, so the film shows the one that was selected
    // then.
    const int kind = selectedCharacter(trigger.prefs());
    Object& growing = timeline.create("Growing");
    // Two animators work together: this one moves the monster's limbs, while the timeline's own
    // scales the whole of "Growing".
    Animator& acting =
        growing.add<Animator>(art::showMonsterGraph(kind), art::buildMonster(growing, kind, kMonsterMetres).root);
    art::rageAura(kMonsterMetres * 0.7f, palette::kViolet).build(growing.create("Aura"));
    Object& burst = timeline.create("Burst", kUp * kPortalRadius);
    burst.setActive(false);
    art::dustBurst(4 * kPortalRadius, palette::kViolet, art::Afterwards::Stay).build(burst);
    burst.add<smash::Crash>(0.6f, "Building_Crash0");
    Object& roar = timeline.create("Roar", kUp);
    roar.setActive(false);
    art::shockwave(4 * kMonsterMetres, palette::kLilac, art::Afterwards::Stay).build(roar);
    roar.add<smash::Crash>(1.0f, "Brontar_Rage");

    // Turned about, the dolly looks back along -z at the monster, which it stands in front of.
    Object& dolly = timeline.create("Dolly").setLocalEuler({0, 180, 0});
    Camera& camera = addView(handles.scene, "TimelineCamera");
    // The eye keeps its local place, which is zero, and so rides exactly on the dolly. `addView`
    // leaves it switched off; once on, it films just as long as the timeline above it is active.
    camera.object().setParent(&dolly, Object::Keep::LocalPlace);
    camera.object().setActive(true);
    camera.subject = growing;
    // Aims at the middle of the full-grown monster, 12 m up, with 16.8 m round it to be kept in
    // view.
    camera.subjectOffset = kUp * kMonsterMetres / 2.0f;
    camera.subjectRadius = kMonsterMetres * 0.7f;

    AnimatorEvent& ending = timeline.add<AnimatorEvent>();
    ending.portalColider = trigger;
    Clip clip(kSeconds);
    // From 0.08 of full size, about 1.9 m and so the height of a man, to 24 m at 3.4 s. The clip
    // finds its parts by name, so "Growing" and "Dolly" must match the children made above.
    clip.scale("Growing", {{0.8f, kOne * 0.08f}, {kFullGrownAt, kOne}});
    clip.move("Dolly", {{0.6f, {3, 2, 13}}, {kFullGrownAt, {8, 13, 34}}, {kSeconds, {-6, 14, 33}}});
    // "End" comes at 5 s, while the dolly is still moving, so the view is never seen to stop
    // before the rampage takes over.
    clip.event(kGateFallsAt, "Burst").event(kFullGrownAt, "Roar").event(kSeconds - 0.5f, "End");
    Animator& playing = timeline.add<Animator>(graphOf(std::move(clip)));
    // Only the gate goes. The portal itself keeps its trigger, which the ending still refers to.
    playing.on("Burst") = {show(burst), hide(*trigger.object().findChild("Gate"))};
    playing.on("Roar") = {show(roar), action<&Animator::play>(acting, "Roar")};
    playing.on("End") = action<&AnimatorEvent::Finish_BrontarTimeline>(ending);
    return timeline;
}

/// Shots strike only this part, so that each counts once, by the rule for "Brontar". It also treads on the traffic and
/// fells palms. Of the weapons' blows, only the helicopters' rockets hurt the monster: the police, the enemies and the
/// robot shoot at it in vain.
void addHide(Player_Controller& monster) {
    // These rules hold for whole layers, not just for this monster. The body lets shots and trees
    // through and leaves both to the hide; if it met them too, a shot could be stopped before it
    // got there.
    Physics& physics = monster.use<Physics>();
    physics.setLayersMeet(layers::kMonster, layers::kProjectiles, false);
    physics.setLayersMeet(layers::kMonster, layers::kTrees, false);
    physics.setLayerMeetsOnly(layers::kMonsterHide,
                              layerMask(layers::kProjectiles, layers::kVehicles, layers::kPeople, layers::kTrees));
    Object& hide = monster.object().create("Hide").setLayer(layers::kMonsterHide);
    hide.tag = tags::kBrontar;
    // 9.6 m wide and deep and 22.8 m high, a little less than the monster's full height. Without
    // friction it does not drag on what it brushes against.
    hide.add<Collider>(Shape::standingBox(Vec3{0.4f, 0.95f, 0.4f} * kMonsterMetres)).setFriction(0);
    smash::exposeToHelicopters(monster, kHideThickness);
}

/// While the rampage lasts, the small minimap that a resume brings back stands below the points panel, clear of the
/// monster's health and counters, and it goes back to its corner afterwards.
class MinimapAside : public Component {
public:
    // Holds whichever place is not in use: the one below the points panel before the rampage, and
    // the map's own corner during it.
    ui::Place place;

    void onEnable() override { trade(); }
    void onDisable() override { trade(); }

private:
    // One swap serves both ways, since the second undoes the first. This relies on switching on
    // and off by turns.
    void trade() {
        const Ref<kit::Minimap> map = kit::Minimap::instance;
        if (!map) return;
        std::swap(map->smallPlace, place);
        // A map that fills the screen is left as it is, and only the place kept for its small form
        // changes.
        if (!map->fullScreen()) map->frame->setPlace(map->smallPlace);
    }
};

/// The counters are only something to aim for: nothing happens when they are met.
void addDisplay(Object& root, Player_Controller& monster) {
    GamePlay_Handler& level = smash::addLevelController(root.create("Level"), monster);
    std::ranges::fill(level.buildingCount, 50);
    std::ranges::fill(level.radiationCount, 150);
    // `addArmy` puts out six helicopters and six battle tanks, so that four of each can be reached
    // with two to spare.
    std::ranges::fill(level.HeliCount, 4);
    std::ranges::fill(level.tankcount, 4);
    std::ranges::fill(level.vehiclesCount, 0);
    std::ranges::fill(level.GasStationCount, 0);

    Object& canvas = screen(root, "MonsterHud");
    const smash::Hud hud = smash::addHud(canvas, level, monster);
    for (const auto& counter : {level.HeliCountText, level.TanksCountText, level.RadiationCount})
        counter->object().parent()->setActive(true);
    // The bar is moved here to fit beside the minimap, which `MinimapAside` puts to the right of
    // it.
    level.ScoreBar->get<ui::Rect>()->setPlace(at(kTopLeft, {26, -272}, {184, 48}));
    canvas.add<MinimapAside>().place = at(kTopLeft, {226, -206}, {170, 170});
    // The open world has its own pause button, and no level number.
    // A rampage has no video breaks: with no charge left, the fire button hands out three at once.
    level.fireBreathButton->onDown = action<&Player_Controller::FirePlay>(monster);
    // What is not wanted is hidden and not destroyed, so that the level's references to it stay
    // good.
    Object& unused = hiddenGroup(hud.timerSlot, "Unused");
    level.PauseButton->setParent(&unused);
    level.Level->object().setParent(&unused);
}

// The posts are whole numbers, and so the middles of junctions, where no building stands. No two
// units share one, and a new post must not fall inside a site of several blocks, where no road
// runs.
void addArmy(Object& root) {
    struct Post {
        float column, row;
    };
    // The middle of town is at 7, 7, so that {5, 7} is two blocks west of it.
    const auto junction = [](Post post, float height = 0) {
        return Pose{layout::gridPoint(post.column, post.row) + kUp * height};
    };
    Object& army = root.create("Army");
    for (const Post post : {Post{5, 7}, {8, 8}, {6, 10}, {9, 6}, {4, 9}, {7, 3}, {10, 10}, {4, 4}})
        smash::addGun(army, art::Armour::TurretGun, junction(post), 1);
    for (const Post post : {Post{7, 9}, {5, 5}, {9, 8}, {3, 9}, {9, 4}, {8, 11}})
        smash::addGun(army, art::Armour::BattleTank, junction(post), 1);
    // They hover at about 15 m, some two thirds of the way up the monster and within its reach of
    // sight.
    for (const Post post : {Post{6, 9}, {8, 7}, {5, 8}, {8, 10}, {6, 4}, {4, 6}})
        smash::addHelicopter(army, junction(post, kMonsterMetres * 0.62f), 1);
}

Object& addRampage(Handles& handles, Pose spot) {
    Object& root = handles.scene.create("BrontorMode");
    // Switched off before anything is added, so that nothing below it wakes until the rampage
    // starts. `MinimapAside`, for one, is given its place only after it has been added.
    root.setActive(false);
    Player_Controller& monster = smash::addMonster(root, spot, kMonsterMetres).controller;
    addHide(monster);
    // Leaves out the same layers as `addView`, so that the map's drawings and the portrait studios
    // stay out of sight.
    smash::addFollowCamera(root, monster, kMonsterMetres, kReach).camera.layers =
        ~layerMask(layers::kMapOnly, layers::kPortraits);
    addDisplay(root, monster);
    addArmy(root);
    return root;
}

void addReturn(Handles& handles) {
    MainControllerOpenWorld& hub = handles.hub;
    hub.PortalReturnPos = handles.scene.create("PortalReturnPos", layout::dropZone() + kUp * kReturnHeight);
    hub.MonsterRepelledUi = toast(handles.hud, "MonsterRepelledUi", "The monster has been driven off!", Icon::Monster,
                                  at(kTop, {0, -196}, {620, 64}));
    hub.LoadingAssets = hiddenGroup(handles.curtains, "LoadingAssets");
    backdrop(*hub.LoadingAssets, "Backdrop", kInk);
    pulse(icon(*hub.LoadingAssets, "Icon", centred({160, 160}), Icon::Parachute), 0.1f);

    // As children of the return point, the clouds lie round whoever is put there.
    hub.Clouds = hub.PortalReturnPos->create("Clouds");
    hub.Clouds->setActive(false);
    hub.Clouds->add<Disable_Me>(20.0f);
    MeshBuilder puffs;
    puffs.color(kWhite).glow(0.55f).smooth();
    for (int i = 0; i < 7; ++i) {
        // Seven puffs, 51 degrees apart, nearly close the circle. Different remainders vary height
        // and distance: puff 5 is at 255 degrees, 6 m down and 40 m out. None is nearer than 26 m,
        // which leaves the middle open, and the lowest centre, 18 m down, is still above the
        // roofline.
        const Vec3 centre = aroundAxis(kUp, float(i) * 51) * Vec3{0, -6.0f * float(i % 4), 26.0f + 7 * float(i % 3)};
        puffs.ellipsoid(centre, {7, 3.2f, 6}, 8).ellipsoid(centre + Vec3{5, -0.6f, 2}, {5, 2.2f, 4}, 7);
    }
    hub.Clouds->add<Model>(puffs.build()).castsShadow = false;
}

} // namespace

void addMonsterMode(Handles& handles) {
    MainControllerOpenWorld& hub = handles.hub;
    hub.object().add<MonsterReports>();
    Object& portal = addPortal(handles);
    portalColider& trigger = portal.add<portalColider>();
    // The portal's pose turned about, so that the monster comes out facing the other way.
    const Pose spot{portal.position(), portal.rotation() * aroundAxis(kUp, 180)};
    hub.PortalTimeLine = trigger.PortalTimeLine = addTimeline(handles, trigger, spot);
    // The notices go as soon as the film starts, or they would lie over it.
    hub.PortalTimeLine->add<EnableDisableEvent>().OnEnableEvent = hide(addWarning(handles, portal));
    hub.PortalTimeLine->add<Off_Obj>().Off = portal;
    hub.BrontorMode = trigger.BrontorMode = addRampage(handles, spot);
    addReturn(handles);
}

} // namespace brontar::openworld
