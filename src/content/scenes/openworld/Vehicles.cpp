/*
 * Fills the town with parked vehicles and sets up what the hero needs to enter, drive and leave
 * one. A sensor around the hero carries the CarInteractionScripts behind the enter button, while
 * leaving, shooting and the driving screen go through the hub. The driving canvas, its camera and
 * the buttons are created once and kept in hub fields for any vehicle. The templates are
 * registered first, because parking reads them back by name.
 */
#include "content/scenes/openworld/Vehicles.h"

#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/Screens.h"
#include "content/scenes/openworld/VehicleTemplates.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/vehicles/CarInteractionScripts.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/kit/ChaseCamera.h"
#include "platform/kit/DrivePad.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace brontar::openworld {
namespace {

using namespace widgets;
using Hub = MainControllerOpenWorld;

/// How near the character must come to a vehicle to get in.
constexpr float kDoorReach = 2.2f;

/// The kinds take turns. Gives the first vehicle of the mission car's kind, if there is one.
Ref<Object> park(Object& lot, const std::vector<Pose>& spots, std::initializer_list<const char*> kinds) {
    Ref<Object> missionCar;
    for (std::size_t spot = 0; spot < spots.size(); ++spot) {
        // The kinds repeat in order: with seven kinds, spots 0 and 7 both get the first. With
        // fewer spots than kinds, the last kinds do not appear at all.
        const std::string_view kind = kinds.begin()[spot % kinds.size()];
        const Template parked = lot.world().resource(parkedPath(kind));
        // The vehicle is put in its place before it is built, so its body and collider are created
        // where it will stand.
        Object& vehicle = lot.create(parked.name).setPose(spots[spot]);
        parked.build(vehicle);
        if (!missionCar && kind == kMissionCar) missionCar = vehicle;
    }
    // Empty if no spot was given the mission car's kind.
    return missionCar;
}

void addParkedVehicles(Handles& handles) {
    Object& lot = handles.scene.create("ParkedVehicles");
    // Only the car lot is searched for the mission car; the results for tanks and helicopters are
    // dropped.
    handles.hub.triggeredCar2 =
        park(lot, layout::carSpots(),
             {"RedCar", "YellowCar", "BlueCar02", "WhiteCar", "GreenCar", "BlackCar", "PolicCar01"});
    park(lot, layout::tankSpots(), {"Tank01", "Tank02"});
    park(lot, layout::helicopterSpots(), {"Heli01", "Heli02"});
}

void addDoors(Handles& handles) {
    Hub& hub = handles.hub;
    // A child of the hero, so it moves with him, but on a layer of its own so that it can be told
    // apart from his body.
    Object& sensor = hub.OnFootPlayer->create("DoorSensor", kUp).setLayer(layers::kDoorSensor);
    sensor.add<Collider>(Shape::sphere(kDoorReach)).setTrigger(true);
    auto& doors = sensor.add<CarInteractionScripts>();
    hub.CarEnterBtn =
        addDoorButton(handles, "CarEnterBtn", true, "GET IN", action<&CarInteractionScripts::CarEnterFunc>(doors))
            .object();
    hub.CarExitBtn = addDoorButton(handles, "CarExitBtn", false, "GET OUT", action<&Hub::CarOutFunc>(hub)).object();
}

// Press and release are bound to the same pedal, so letting go of one does not lift another that
// is still held.
void addPedal(kit::DrivePad& pad, const char* name, const Place& place, Tone tone, Icon which, kit::Pedal pedal) {
    holdButton(pad, name, place, tone, which, action<&kit::DrivePad::press>(pad, pedal),
               action<&kit::DrivePad::release>(pad, pedal));
}

void addDrivingControls(Handles& handles) {
    Hub& hub = handles.hub;
    Object& canvas = screen(handles.scene, "CarCanvas");
    hub.CarCanvas = canvas;
    canvas.setActive(false);
    auto& pad = canvas.add<kit::DrivePad>();
    stick(canvas);
    // Boxes run leftwards from the corner without touching: this one covers 36 to 186 from the
    // right edge, Brake 206 to 318 and Handbrake 336 to 420. Its top is at 190, so Fire, at 200,
    // just clears it.
    addPedal(pad, "Accelerate", at(kBottomRight, {-36, 40}, {150, 150}), kGreenTone, Icon::Pedal,
             kit::Pedal::Accelerate);
    addPedal(pad, "Brake", at(kBottomRight, {-206, 40}, {112, 112}), kRedTone, Icon::Down, kit::Pedal::Brake);
    addPedal(pad, "Handbrake", at(kBottomRight, {-336, 40}, {84, 84}), kSlateTone, Icon::Brake, kit::Pedal::Handbrake);
    // Clear of the pedal's box as well as of its face, since a finger lands by the box.
    holdButton(canvas, "Fire", at(kBottomRight, {-178, 200}, {104, 104}), kOrangeTone, Icon::Target,
               action<&Hub::ShootBoolFire>(hub), action<&Hub::ShootBoolOff>(hub));
    // Has no release action, unlike Fire, which must be told when to stop.
    holdButton(canvas, "Rocket", at(kBottomRight, {-48, 214}, {104, 104}), kYellowTone, Icon::Rocket,
               action<&Hub::ShootRocket>(hub));
    hub.CarSpeedText =
        counter(canvas, "CarSpeedText", at(kBottom, {0, kAboveAdStrip}, {200, 54}), Icon::Speed, "0 KMH");

    Camera& view = addView(handles.scene, "CarCamera");
    hub.CarCamera = view.object();
    // It gives way only to walls, since whatever else stands between it and the car is cut away.
    hub.CarCamera->add<kit::ChaseCamera>().obstacles = layerMask(layers::kGround, layers::kBuildings);
}

} // namespace

void addVehicles(Handles& handles) {
    addVehicleResources(handles.scene.world());
    addParkedVehicles(handles);
    addDoors(handles);
    addDrivingControls(handles);
}

} // namespace brontar::openworld
