// The opening: a plane crosses the town with the hero on its tail ramp, and others jump ahead of him.
#include "content/art/Palette.h"
#include "content/art/Vehicles.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/hero/Hero.h"
#include "content/sounds/Banks.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/hub/Viewpoints.h"
#include "openworld/onfoot/SkyDive.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::openworld {
namespace {

using namespace widgets;
using Hub = MainControllerOpenWorld;

/// From the drop zone. Wherever he jumps on the way, he can drift to it.
constexpr Vec3 kFlightStart{0, 180, -110};
// In ten seconds at 12 a second the plane covers 120, so it starts 110 short of the drop zone and
// is 10 past it when the time is up.
constexpr float kFlightSpeed = 12, kFlightSeconds = 10;
/// From the end of the tail ramp, which is the plane's origin, to its model.
constexpr Vec3 kAirframeOffset{0, -1.2f, 12};
// The extras leave at 1.3 * (n + 0.4) seconds: 0.52, 1.82, 3.12, 4.42 and 5.72, all well before
// the ten seconds are over.
constexpr float kSecondsBetweenExtras = 1.3f, kExtraDrag = 0.75f;
// There is one extra for each colour here. Up to eight would still leave in time, the eighth at
// 9.62 seconds, but a ninth would go at 10.92, after the time is up.
constexpr std::array kExtraCanopies{rgb(0xEC3B40), rgb(0x2492F0), rgb(0xFFD93B), rgb(0x924CEE), rgb(0x48C22B)};

/// Flies the plane, lets the extras go one by one, and says when the time is up.
class Flyover : public Component {
public:
    Ref<Object> plane;
    // Must be filled before onStart, which counts them once. An extra added later would never be
    // let go.
    std::vector<Ref<Object>> extras;
    Actions onTimeUp;

    void onStart() override {
        for (std::size_t extra = 0; extra < extras.size(); ++extra)
            callAfter(kSecondsBetweenExtras * (float(extra) + 0.4f), [this, extra] { letGo(extra); });
        callAfter(kFlightSeconds, [this] { onTimeUp.run(); });
    }
    // The seated hero and the camera's focus are children of the plane, so this one move carries
    // them too.
    void onFrame() override { plane->moveBy(plane->forward() * kFlightSpeed * clock().delta()); }

private:
    // Even numbers leave to the left and odd ones to the right, from 2 to the side and 6 below the
    // ramp's end. Extra 0 gets a velocity of 7 leftwards and 18 forwards against the plane's 12,
    // so at first it pulls ahead, until its drag slows it.
    void letGo(std::size_t number) const {
        const float side = number % 2 == 0 ? -1 : 1;
        Object& extra = *extras[number];
        extra.setPosition(plane->pointToWorld({2 * side, -6, 4})).setActive(true);
        extra.get<Body>()->setVelocity(plane->directionToWorld({7 * side, 0, 1.5f * kFlightSpeed}));
        extra.get<Animator>()->play("Parachute");
        // Without this an extra could bump into the hero in the air and knock him off his path. It
        // needs the hub's player to exist by the time the first extra leaves.
        extra.world().use<Physics>().ignorePair(extra, *Hub::instance->OnFootPlayer);
    }
};

/// Puts a landed extra on his feet.
class StandOnLanding : public Component {
public:
    // The contact is not examined, so whatever he touches first ends the parachute pose, be it a
    // roof, the ground or another extra.
    void onContactEnter(const Contact&) override { object().get<Animator>()->crossFade("Move", 0.2f); }
};

// Built switched off, to wait for letGo. The number picks both his looks and his canopy, and at()
// throws if it has no colour.
Object& addExtra(Object& parent, int number) {
    Object& extra = parent.create("Parachutist");
    extra.setActive(false);
    const art::Person person = art::buildPerson(extra, art::Outfit::Enemy, number);
    art::animatePerson(extra, person).poseDistance = 0;
    extra.add<Collider>(Shape::standingCapsule(0.35f, art::kPersonHeight));
    Body& body = extra.add<Body>(80.0f);
    body.drag = kExtraDrag;
    // With no free axis, a knock on landing cannot topple the capsule, and he comes down upright.
    body.frozenRotation = kAllAxes;
    extra.add<parachutenpcs>().parachute = art::addParachute(*person.root, kExtraCanopies.at(std::size_t(number)));
    extra.add<StandOnLanding>();
    return extra;
}

Object& addPlane(Object& cutScene) {
    using namespace art::palette;
    // The origin is the end of the ramp, so every offset under the plane, such as the hero's seat
    // or the extras' exit, is measured from there.
    Object& plane = cutScene.create("StartPlane", layout::dropZone() + kFlightStart);
    art::placeAircraft(plane, art::Aircraft::TransportPlane, {kAirframeOffset});
    sounds::addLoop(plane, sounds::kPlaneEngine, 0.6f, 120);
    MeshBuilder ramp;
    ramp.color(kGunmetal).box({0, -0.1f, 3.2f}, {2.6f, 0.2f, 6});
    // The bright strip marks the edge. It is slightly wider than the ramp and stands 0.04 above
    // it, so that their faces do not coincide and flicker.
    ramp.color(kSunflower).box({0, -0.08f, 0.2f}, {2.7f, 0.24f, 0.4f});
    // A strut on each side leans inwards, from 1.25 off the middle at the ramp to 0.75 at a height
    // of 2.6.
    for (const float x : {-1.25f, 1.25f}) ramp.color(kSteel).cylinder({x, 0, 1.2f}, {x * 0.6f, 2.6f, 2.4f}, 0.05f, 5);
    plane.add<Model>(ramp.build());
    return plane;
}

class SitDown : public Component {
public:
    void onStart() override { object().get<Animator>()->play("Sit"); }
};

// A figure for show, with a model and a pose but no body or controls. The hero who is played is a
// separate object. The half turn makes him look out over the tail.
Object& addSeatedHero(Object& plane) {
    Object& seated = plane.create("SeatedHero", {0.5f, -0.42f, 0.2f}).setLocalEuler({0, 180, 0});
    art::animatePerson(seated, art::buildPerson(seated, art::Outfit::Hero));
    seated.add<SitDown>();
    return seated;
}

/// It trails the ramp from one side, and a finger can swing it round.
Object& addCamera(Scene& scene, Object& plane) {
    // Both the follower and the finger's swing work on this point, not on the plane itself, so its
    // turn sets the side the view starts from.
    Object& focus = plane.create("Focus", {0, -0.4f, 3}).setLocalEuler({0, -42, 0});
    Object& eye = addView(scene, "StartCam").object();
    auto& follow = eye.add<newSmoothFollow>();
    follow.target = focus;
    follow.distance = 15;
    follow.height = 5;
    follow.rotationDamping = follow.heightDamping = 0.5f;
    auto& swing = eye.add<RotateAroundObject>();
    swing.vehicleRoot = focus;
    swing.touchSensitivity = 10;
    // The eye is no child of the plane, so its first pose is worked out from where the focus is in
    // the world. The plane must be in place by then.
    eye.setPose({focus.position() + kUp * 3.0f, aroundAxis(kUp, -85)}).setActive(true);
    return eye;
}

void addCountdown(Handles& handles, StartCutSceneScript& script) {
    Hub& hub = handles.hub;
    Object& screen = group(handles.hud, "EveryoneOffUi");
    hub.EveryoneOffUi = screen;
    ribbon(screen, "Title", at(kTop, {0, -24}, {460, 76}), "EVERYONE OFF IN");
    // The text is written out here and not derived from kFlightSeconds, so the two have to be
    // changed together.
    script.countdownText =
        label(screen, "countdownText", at(kTop, {0, -100}, {220, 84}), "10s", 72, kCentre, kGoldText);
    // The button hangs from the HUD beside the countdown's group, not inside it, so hiding that
    // group leaves the button alone.
    hub.jumpBtn = pulse(button(handles.hud, "jumpBtn", at(kBottomRight, {-50, 56}, {290, 104}), kGreenTone,
                               Icon::Parachute, "JUMP!", action<&Hub::JumpFromPlane>(hub)));
}

} // namespace

void addOpeningPlane(Handles& handles) {
    Hub& hub = handles.hub;
    Object& cutScene = handles.scene.create("StartCutScene");
    auto& script = cutScene.add<StartCutSceneScript>();
    addCountdown(handles, script);
    Flyover& flight = cutScene.add<Flyover>();
    flight.onTimeUp = action<&StartCutSceneScript::AutoJumpFromPlane>(script);
    // The plane has to be set before the next two calls, which dereference it to hang the focus
    // and the seated hero on it.
    flight.plane = hub.StartPlane = addPlane(cutScene);
    hub.StartCam = addCamera(handles.scene, *flight.plane);
    hub.StartCam->add<ON_Enable_Disable_Off>().AI_Obj = addSeatedHero(*flight.plane);

    // The extras stand outside the cut scene's object, so they neither move with the plane nor
    // vanish if the cut scene is switched off.
    Object& extras = handles.scene.create("Parachutists").setLayer(layers::kPeople);
    for (int number = 0; number < std::ssize(kExtraCanopies); ++number)
        flight.extras.emplace_back(addExtra(extras, number));
}

} // namespace brontar::openworld
