/*
 * Builds a gate for each ride and wires up what switches on and off around the journey. The ride
 * object (a seated copy of the hero for the wheel, the whole moving train for the other) stays
 * inactive until it is boarded. Its EnableDisableEvent then runs the boarding actions, and the
 * gate's onGetOff list undoes them. The door buttons call into the CarInteractionScripts on the
 * hero, which also keeps the cameras and buttons made here. addGate must come first for each ride,
 * because the later steps add to the two event lists that it creates.
 */
#include "content/scenes/openworld/Rides.h"

#include "content/art/FerrisWheel.h"
#include "content/art/People.h"
#include "content/art/Train.h"
#include "content/art/city/Modeller.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/Screens.h"
#include "content/sounds/Banks.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/vehicles/CarInteractionScripts.h"
#include "openworld/vehicles/RideGate.h"
#include "openworld/vehicles/RunningTrain.h"
#include "platform/animation/SplinePath.h"
#include "platform/kit/Minimap.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Line.h"
#include "smash/citysmash/EnableDisableEvent.h"

namespace brontar::openworld {
namespace {

using namespace widgets;
using Doors = CarInteractionScripts;

// Shared by the trigger and the drawn ring, so that the player sees where the gate works. The
// sphere is centred one unit up, so at the ring's height of 0.2 it reaches sqrt(9 - 0.64), about
// 2.89, just inside the line.
constexpr float kGateRadius = 3;
constexpr int kCarriages = 3;

void addGlowingRing(Object& gate) {
    constexpr int kSides = 24;
    Line& ring = gate.add<Line>();
    ring.worldSpace = false;
    ring.width = 0.25f;
    ring.startColor = ring.endColor = kGoldText;
    // The loop runs to 24 inclusive: 25 points, 15 degrees apart, the last one on top of the first
    // to close the ring.
    for (int side = 0; side <= kSides; ++side)
        ring.points.push_back(aroundAxis(kUp, 360.0f * float(side) / kSides) * Vec3(0, 0.2f, kGateRadius));
}

void addPointer(Object& gate) {
    static const MeshPtr kArrow =
        art::Modeller().neon(kGoldText).cone(kUp, kZero, 0.6f, 4).box(kUp * 1.35f, {0.4f, 0.7f, 0.4f}).build();
    Rotator1& turner = art::place(gate, {.name = "Pointer", .mesh = kArrow}, {kUp * 2.6f}).add<Rotator1>();
    turner.speed = 120;
    turner.ForwardY = true;
}

/// The phone is put away for the length of the ride.
RideGate& addGate(Handles& handles, const char* name, Pose pose, Object& ride) {
    Object& gate = handles.scene.create(name).setPose(pose).setLayer(layers::kPickups);
    gate.add<Collider>(Shape::sphere(kGateRadius, kUp)).setTrigger(true);
    addGlowingRing(gate);
    addPointer(gate);
    RideGate& keeper = gate.add<RideGate>();
    keeper.ride = ride;
    // Assigned rather than added, like OnEnableEvent below, so anything put in either list before
    // this would be lost. Callers extend both with add() once the gate is returned.
    keeper.onGetOff = show(*handles.hub.PhonePick);
    ride.setActive(false);
    ride.add<EnableDisableEvent>().OnEnableEvent = hide(*handles.hub.PhonePick);
    return keeper;
}

// The button starts switched off. Getting off hides it again, but showing it is left to the caller
// or to the scripts that hold it.
Object& addExitButton(Handles& handles, const char* name, RideGate& gate) {
    Object& exit = addDoorButton(handles, name, false, "GET OFF", action<&RideGate::GetOff>(gate)).object();
    gate.onGetOff.add(hide(exit));
    return exit;
}

// Both `from` and `towards` are in the seat's own space, so the view swings and travels with it.
// The wheel's camera, for instance, looks along (-0.55, -3.35, 20.75), about nine degrees
// downwards.
Object& addRideCamera(Handles& handles, const char* name, Object& seat, Vec3 from, Vec3 towards) {
    Object& eye = addView(handles.scene, name).object();
    eye.setParent(&seat);
    return eye.setLocalPose({from, facing(towards - from)});
}

void addFerrisWheel(Handles& handles, Doors& doors, const art::FerrisWheelRig& wheel) {
    // The lowest gondola as the wheel is built is the one he can step into. The rewind below
    // restores the wheel rotation captured during this same set-up, so it is what brings this
    // gondola back to the bottom.
    Object& gondola = **std::ranges::min_element(wheel.gondolas, {}, [](const auto& g) { return g->position().y; });
    Object& rider = gondola.create("FarrisPlayer", {-0.2f, -art::kGondolaDrop, 0.6f});
    art::animatePerson(rider, art::buildPerson(rider, art::Outfit::Hero));
    doors.FarrisPlayer = rider;
    doors.FarrisCam = addRideCamera(handles, "FarrisCam", gondola, {0.55f, -1.15f, -0.75f}, {0, -4.5f, 20});

    RideGate& gate = addGate(handles, "FerrisWheelGate", layout::ferrisWheelGate(), rider);
    // Behind the fade, the wheel brings his gondola down for him.
    rider.get<EnableDisableEvent>()->OnEnableEvent.add(
        {"Wheel.rewind", [turning = Ref(wheel.wheel), start = wheel.wheel.localRotation()](float) {
             turning->setLocalRotation(start);
         }});
    // This camera hangs from the gondola, not from the rider, so switching the rider off does not
    // reach it and it needs its own hide.
    gate.onGetOff.add(hide(*doors.FarrisCam));
    gate.doorButton = doors.FarrisDoorBtn =
        addDoorButton(handles, "FarrisDoorBtn", true, "RIDE", action<&Doors::FarrisWheelFunc>(doors)).object();
    doors.FarrisExitBtn = addExitButton(handles, "FarrisExitBtn", gate);
}

/// With enough points on the straights to keep them straight.
SplinePath& addTrack(Scene& scene) {
    // Each leg is cut into equal steps no longer than this. A leg of 20 gives ceil(20 / 8) = 3
    // steps, with points at 0, 6.67 and 13.33; its far end is added as the start of the next leg.
    // A leg of no length adds nothing, so no point is doubled.
    constexpr float kLongestStep = 8;
    const std::vector<Vec3> route = layout::trainRoute();
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const Vec3 from = route[i], to = route[(i + 1) % route.size()];
        const int steps = int(std::ceil(distance(from, to) / kLongestStep));
        for (int step = 0; step < steps; ++step) points.push_back(blend(from, to, float(step) / float(steps)));
    }
    // The modulo above already covers the leg back to the start; repeating the first point closes
    // the loop.
    points.push_back(route.front());
    return scene.create("Track").add<SplinePath>(points);
}

// The wheels turn at the rate that matches the ground speed: at 10 metres a second, a wheel of
// radius 0.5 makes 20 radians, or about 1146 degrees, a second. A speed of zero leaves them still.
Object& addCarriage(Object& train, float metresASecond) {
    Object& carriage = art::place(train, art::carriageArt());
    for (const float z : {-art::kBogieOffset, art::kBogieOffset})
        art::place(carriage, art::carriageAxleArt(), {{0, art::kCarriageWheelRadius, z}})
            .add<RotateTire>()
            .rotationSpeed = metresASecond / art::kCarriageWheelRadius * kRadToDeg;
    return carriage;
}

// The standing and the running train differ only in whether RunningTrain is enabled and the wheels
// turn. Both are set at the same distance along the same track, so one can stand in for the other.
RunningTrain& addCarriages(Object& root, SplinePath& track, bool running) {
    auto& train = root.add<RunningTrain>();
    train.track = track;
    train.setEnabled(running);
    for (int i = 0; i < kCarriages; ++i) train.carriages.emplace_back(addCarriage(root, running ? train.topSpeed : 0));
    train.standAt(train.spacing);
    return train;
}

/// The minimap travels with the train, and goes back to the hero unless a mission has taken it meanwhile.
void followOnMinimap(RideGate& gate, Object& carriage, Object& hero) {
    // The test is made when the event fires, not here, and it works in both directions. If the map
    // is following something other than the hero at boarding, it is left alone, and it is then
    // left alone again on getting off.
    const auto handOver = [](Ref<Object> from, Ref<Object> to) -> Action {
        return {"Minimap.handOver", [from, to](float) {
                    if (kit::Minimap::instance->target == from) kit::Minimap::instance->target = to;
                }};
    };
    gate.ride->get<EnableDisableEvent>()->OnEnableEvent.add(handOver(hero, carriage));
    gate.onGetOff.add(handOver(carriage, hero));
}

void addTrain(Handles& handles, Doors& doors) {
    SplinePath& track = addTrack(handles.scene);
    Object& standing = handles.scene.create("StandingTrain");
    addCarriages(standing, track, false);

    Object& running = handles.scene.create("RealTrainSystem");
    Object& front = *addCarriages(running, track, true).carriages.front();
    sounds::addLoop(running, sounds::kTankEngine, 0.2f);
    addRideCamera(handles, "TrainCam", front, {-2.5f, 8, -15}, {0, 2, 10}).setActive(true);
    doors.RealTrainSystem = running;
    doors.TrainOpenDoor = art::place(front, art::openCarriageDoorArt());
    doors.TrainOpenDoor->setActive(false);

    // This switches the running train off, so the standing one, handed to the gate next, is what
    // shows at first.
    RideGate& gate = addGate(handles, "TrainGate", layout::trainGate(), running);
    gate.standing = standing;
    followOnMinimap(gate, front, *handles.hub.OnFootPlayer);
    gate.onGetOff.add(hide(*doors.TrainOpenDoor));
    gate.doorButton = doors.TrainDoorBtn =
        addDoorButton(handles, "TrainDoorBtn", true, "BOARD", action<&Doors::TrainEnterFunc>(doors)).object();
    running.get<EnableDisableEvent>()->OnEnableEvent.add(show(addExitButton(handles, "TrainExitBtn", gate)));
}

} // namespace

// The lookup finds the component that addDoors puts on the hero's DoorSensor. The hub's PhonePick
// must exist by now too, since addGate dereferences it.
void addRides(Handles& handles, const art::FerrisWheelRig& wheel) {
    Doors& doors = *handles.hub.OnFootPlayer->getInChildren<Doors>(true);
    addFerrisWheel(handles, doors, wheel);
    addTrain(handles, doors);
}

} // namespace brontar::openworld
