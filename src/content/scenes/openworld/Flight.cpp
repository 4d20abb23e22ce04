/*
 * Sets up flying in the open world. addFlight registers two helicopters as named resources, whose
 * builders run when one is spawned, and then makes the camera, the controls, the rings and the
 * airport's passing planes at once. The camera's rig carries the weapon control that the fire
 * buttons call, so it is made before them. The controls put their canvas in the hub, and the rings
 * hang their switch on that canvas, so that order matters too. Helicopters and the airport draw
 * their enemy planes from the same supply.
 */
#include "content/scenes/openworld/Flight.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/art/Spinner.h"
#include "content/art/Vehicles.h"
#include "content/scenes/openworld/Ammunition.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/smash/Wreckage.h"
#include "content/sounds/Banks.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/vehicles/Checkpoint.h"
#include "openworld/vehicles/DownPointerCheck.h"
#include "openworld/vehicles/EnemyPlane.h"
#include "openworld/vehicles/HelicopterCamera.h"
#include "openworld/vehicles/HelicopterController.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::openworld {
namespace {

using namespace widgets;

/// The guns point up by as much as half the nose's dip at speed, so that they are of use both fast and hovering.
constexpr float kGunElevation = 10;

/// Spins the rotors with the engine.
class Rotors : public Component {
public:
    std::vector<Ref<art::Spinner>> spinners;

    void onStart() override {
        // The speeds set by the art count as full speed. They are kept by index, so the list of
        // spinners must be complete before the start and keep its order.
        for (const auto& spinner : spinners) fullSpeeds_.push_back(spinner->degreesPerSecond);
    }
    void onFrame() override {
        const HelicopterController& flight = *object().get<HelicopterController>();
        // The rotors idle at 15% with no engine force and are at full speed from half of the
        // greatest force. A quarter of it gives a blend of 0.5, which is 57.5%.
        const float share = blend(0.15f, 1.0f, 2 * flight.EngineForce() / flight.MaxEngineForce);
        for (std::size_t i = 0; i < spinners.size(); ++i) spinners[i]->degreesPerSecond = fullSpeeds_[i] * share;
    }

private:
    std::vector<Vec3> fullSpeeds_;
};

Template enemyPlane() {
    return {"EnemyPlane", [](Object& root) {
                root.setLayer(layers::kAircraft).tag = tags::kEnemy;
                const art::AircraftRig rig = art::placeAircraft(root, art::Aircraft::JetFighter);
                for (const auto& model : rig.root.allInChildren<Model>()) model->drawDistance = 0;
                // Roomier than the plane, and a trigger, so that it is easy to hit and is in nobody's way.
                root.add<Collider>(Shape::sphere(rig.art.size.z / 2, kUp * rig.art.size.y / 2.0f)).setTrigger(true);
                art::missileTrail(1.2f).build(rig.root.create("Exhaust", {0, rig.art.size.y / 2, -rig.art.size.z / 2}));
                sounds::addLoop(root, sounds::kPlaneEngine, 0.3f, 120);
                root.add<PlaneFlyOptimized>();

                EnemyDamageSimple& damage = root.add<EnemyDamageSimple>();
                damage.body = rig.root;
                damage.explosionPrefab = {"PlaneExplosion", [](Object& blast) {
                                              art::explosion(24).build(blast);
                                              blast.add<smash::Crash>(0.4f, "Big_Explosion");
                                          }};
            }};
}

// Used for the helicopter's controller and for the airport's spawner alike. The mask must name the
// layer that enemyPlane puts its root on, or the planes would not match it.
void supplyPlanes(PlaneSupply& supply) {
    supply.enemyPrefabs = {enemyPlane()};
    supply.enemyMask = layerMask(layers::kAircraft);
}

// Moves the mount to the nose, half the aircraft's length ahead, and tips it up: a negative turn
// about x raises the z axis along which the launcher fires.
void arm(kit::Launcher& launcher, const art::AircraftRig& rig) {
    launcher.object().setLocalPose({{0, 1, rig.art.size.z / 2}, fromEuler(-kGunElevation, 0, 0)});
    launcher.assistDegrees = 28;
    launcher.assistRange = 200;
}

/// The rules find the children by their places: see `vehicleChild`.
void buildHelicopter(Object& root, art::Aircraft kind) {
    // Taken from the art and not from the rig, because the children below must be made before the
    // aircraft is placed.
    const Vec3 size = art::aircraftArt(kind).size;
    root.setLayer(layers::kVehicles);
    // Exit, CameraTarget and Delivery are children 0, 1 and 2. Making something before them, or
    // between the later ones, would shift the places that the rules count by.
    root.create("Exit", {-size.x / 2 - 1.5f, 0.3f, 0});
    root.create("CameraTarget", kUp * size.y / 2.0f);
    root.create("Delivery", {size.x / 2 + 7, 1, size.z / 2 + 5});
    const art::AircraftRig rig = art::placeAircraft(root, kind);
    root.create("EnemySpawnPoint", {0, 26, 80});
    root.create("EnemyEndPoint", {0, 52, 220});
    arm(addMachineGun(root.create("Gun")), rig);
    arm(addRocketTube(root.create("Rockets")), rig);
    root.add<Collider>(Shape::standingBox({2.6f, size.y, 7})).setFriction(0.3f);

    HelicopterController& flight = root.add<HelicopterController>();
    flight.HelicopterModel = root.add<Body>(2500);
    // Collisions can turn the helicopter about the vertical but cannot tip it over.
    flight.HelicopterModel->frozenRotation = {.x = true, .z = true};
    flight.HelicopterSound = sounds::addLoop(root.create("Sound"), sounds::kRotor, 0.55f);
    supplyPlanes(flight);
    // The spinners are found under the placed aircraft, and Rotors looks for the controller on its
    // own object, so both belong on this root.
    root.add<Rotors>().spinners = rig.root.allInChildren<art::Spinner>();
}

WeoponControlScript& addHelicopterCamera(Handles& handles) {
    Object& rig = handles.scene.create("HeliCamera");
    rig.setActive(false);
    rig.add<FollowTargetCamera>();
    Camera& camera = addView(handles.scene, "HeliEye");
    // The eye sits 7.5 m up and 16 m back, looking 13 degrees down. Over those 16 m its line of
    // sight drops about 3.7 m, so it passes some 3.8 m above the rig's origin and the helicopter
    // shows below the middle.
    Object& arm = rig.create("Arm").setLocalPose({{0, 7.5f, -16}, fromEuler(13, 0, 0)});
    // Keeping the local place lets the eye take on the arm's pose. It is then switched on, since
    // addView gives it switched off, and from here the rig's own switch decides whether it shows.
    camera.object().setParent(&arm, Object::Keep::LocalPlace);
    camera.object().setActive(true);
    // Until a helicopter is boarded, which then takes its place.
    camera.subject = rig;
    camera.subjectOffset = kUp * 1.5f;
    camera.subjectRadius = 5;
    handles.hub.HeliCamera = rig;
    return rig.add<WeoponControlScript>();
}

void addHelicopterControls(Handles& handles, WeoponControlScript& weapons) {
    Object& canvas = screen(handles.scene, "HeliCanvas");
    canvas.setActive(false);
    handles.hub.HeliCanvas = canvas;
    handles.hub.heliJoy = stick(canvas, "HeliStick");

    ui::Slider& engine =
        slider(canvas, "HeliSlider", at(kBottomRight, {-40, 64}, {88, 280}), kGreenTone, Icon::Helicopter);
    // Starts the lever midway between UP and DOWN.
    engine.setValueQuietly(0.5f);
    engine.object().add<DownPointerCheck>();
    label(engine, "Up", at(kTop, {0, 32}, {100, 30}), "UP", 26);
    label(engine, "Down", at(kBottom, {0, -32}, {100, 30}), "DOWN", 24);
    handles.hub.heliSlider = engine;

    // Firing begins on the press and ends on the release. The rocket button below has an action
    // for the press alone.
    holdButton(canvas, "Fire", at(kBottomRight, {-160, 40}, {124, 124}), kOrangeTone, Icon::Target,
               action<&WeoponControlScript::ShootBoolFire>(weapons),
               action<&WeoponControlScript::ShootBoolOff>(weapons));
    holdButton(canvas, "Rocket", at(kBottomRight, {-170, 186}, {104, 104}), kYellowTone, Icon::Rocket,
               action<&WeoponControlScript::ShootRocket>(weapons));
}

void addRing(Object& parent, Pose pose) {
    constexpr float kRadius = 11;
    // One mesh serves all the rings. The turn lays the ring's axis along z, which is also the thin
    // side of the trigger, so the way through is along the ring's forward direction.
    static const MeshPtr mesh =
        MeshBuilder()
            .color(art::palette::kGold)
            .glow(0.7f)
            .rotate(90, 0, 0)
            .lathe(kZero, {{kRadius, 0}, {kRadius + 1, -0.7f}, {kRadius + 1, 0.7f}, {kRadius, 0}}, 14, Caps::None)
            .build();
    Object& ring = parent.create("Ring").setPose(pose).setLayer(layers::kPickups);
    ring.add<Model>(mesh).castsShadow = false;
    ring.add<Collider>(Shape::box({2 * kRadius, 2 * kRadius, 2})).setTrigger(true);
    Checkpoint& checkpoint = ring.add<Checkpoint>();
    checkpoint.CheckpointActivated.subscribe(
        checkpoint, [&ring] { ring.world().spawn(art::pickupSparkle(2 * kRadius), ring.position()); });
}

/// A round of the town at the height at which a helicopter cruises. It shows only while one is flown.
void addRings(Handles& handles) {
    constexpr int kRings = 8;
    constexpr float kCircuitRadius = 190, kHeight = 70;
    Object& rings = handles.scene.create("Rings");
    rings.setActive(false);
    for (int i = 0; i < kRings; ++i) {
        // The rings stand 45 degrees apart, about 145 m in a straight line, and face along the
        // circle. Ring 0 is at (190, 70, 0) and faces north; ring 2 is at (0, 70, -190) and faces
        // east.
        const Quat bearing = aroundAxis(kUp, 360.0f * float(i) / kRings);
        addRing(rings, {bearing * kRight * kCircuitRadius + kUp * kHeight, bearing});
    }
    handles.hub.HeliCanvas->add<ON_Enable_Disable_Off>().AI_Obj = rings;
}

void addAirportTraffic(Handles& handles) {
    // The spawner faces east from 200 m west of the airport's centre. Its local points thus lie
    // 400 m west and 600 m east of that centre, and a plane climbs 70 m between them.
    Object& runway = handles.scene.create("AirportTraffic").setPose(layout::on(layout::kAirport, -200, 0, 90));
    SepPlaneSpawner& planes = runway.add<SepPlaneSpawner>();
    supplyPlanes(planes);
    planes.spawnPointLocal = {0, 60, -200};
    planes.endPointLocal = {0, 130, 800};
}

} // namespace

void addFlight(Handles& handles) {
    World& world = handles.scene.world();
    world.addResource("Heli01", {"Heli01", [](Object& root) { buildHelicopter(root, art::Aircraft::Gunship); }});
    world.addResource("Heli02",
                      {"Heli02", [](Object& root) { buildHelicopter(root, art::Aircraft::RescueHelicopter); }});
    addHelicopterControls(handles, addHelicopterCamera(handles));
    addRings(handles);
    addAirportTraffic(handles);
}

} // namespace brontar::openworld
