/*
 * Puts the whole open world together, one part after another. `addHub` makes the controller and
 * the screens, and the `Handles` it returns are passed from part to part: each hangs its objects
 * there and may use what earlier ones have left. The order of the calls in `buildScene` therefore
 * matters. `addView` is shared with the other parts, which get their cameras from it.
 */
#include "content/scenes/openworld/OpenWorldScene.h"

#include "content/art/Looks.h"
#include "content/scenes/openworld/City.h"
#include "content/scenes/openworld/Flight.h"
#include "content/scenes/openworld/Handles.h"
#include "content/scenes/openworld/MonsterMode.h"
#include "content/scenes/openworld/Phone.h"
#include "content/scenes/openworld/Rides.h"
#include "content/scenes/openworld/Screens.h"
#include "content/scenes/openworld/Vehicles.h"
#include "content/scenes/openworld/hero/Guides.h"
#include "content/scenes/openworld/hero/Hero.h"
#include "content/scenes/openworld/missions/Bananas.h"
#include "content/scenes/openworld/missions/Missions.h"
#include "content/scenes/openworld/missions/SafeZone.h"
#include "content/scenes/openworld/police/Police.h"
#include "content/scenes/smash/Destructibles.h"
#include "content/services/SceneAds.h"
#include "content/sounds/Banks.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraKick.h"

namespace brontar::openworld {
namespace {

// The common rules come first, and those below then change them for this scene; the other way
// round, the common ones could undo these.
void separateLayers(World& world) {
    smash::separateLayers(world);
    Physics& physics = world.use<Physics>();
    physics.setLayerMeetsOnly(layers::kCorpses, layerMask(layers::kGround));
    physics.setLayerMeetsOnly(layers::kDoorSensor, layerMask(layers::kVehicles));
    // An empty mask: what is drawn for the map alone touches nothing.
    physics.setLayerMeetsOnly(layers::kMapOnly, 0);
    // The monster wades through scenery that would otherwise stop it.
    physics.setLayersMeet(layers::kScenery, layers::kMonster, false);
    physics.setLayersMeet(layers::kProjectiles, layers::kPickups, false);
    physics.setLayersMeet(layers::kProjectiles, layers::kBoundary, false);
}

/// It comes early in the scene, so that it has woken before anything that looks for it.
Handles addHub(Scene& scene) {
    using namespace widgets;
    auto& hub = scene.create("MainController").add<MainControllerOpenWorld>();
    hub.audioSource = sounds::addSource(hub.object());
    hub.BlastSound = sounds::kExplosion;
    hub.CoinSound = sounds::kCoin;
    hub.City = scene.create("City");
    hub.TrafficMid = scene.create("TrafficMid");
    hub.Missions = scene.create("Missions");
    hub.AdPanels.resize(2);
    // The members are filled in by position, so their order here must be that of `Handles`.
    Object& hud = screen(scene, "Hud", kHudOrder + 1);
    return {scene,
            hub,
            hud,
            group(hud, "RoamingHud"),
            screen(scene, "Windows", kWindowOrder),
            screen(scene, "Curtains", kLoadingOrder)};
}

} // namespace

// Every view carries the main camera's tag, so each starts switched off, and whoever asks for one
// turns it on when its turn comes.
Camera& addView(Scene& scene, std::string name) {
    Object& eye = scene.create(std::move(name));
    eye.tag = kMainCameraTag;
    eye.setActive(false);
    eye.add<CameraKick>();
    Camera& camera = eye.add<Camera>();
    camera.farClip = kReach;
    camera.layers = ~layerMask(layers::kMapOnly, layers::kPortraits);
    return camera;
}

void buildScene(Scene& scene) {
    scene.world().screen().setOrientation(Orientation::Automatic);
    separateLayers(scene.world());
    sounds::addBank(scene, sounds::kOpenWorldMusic);
    scene.create("Environment").add<Environment>(art::dayLook(kReach));
    services::addQualityManager(scene);
    services::addGameplayAds(scene);
    Handles handles = addHub(scene);
    sounds::clickThroughBank(handles.windows);
    addScreens(handles);

    // The result is used further down: the map by the minimap, the streets by the pedestrians and
    // the wheel by the rides.
    const City city = addCity(handles);

    Object& weaponNotices = addHero(handles);
    addMinimap(handles, city.map);
    addWeaponPickups(handles, weaponNotices);
    addPedestrians(handles, city.streets);
    addFence(scene);
    addOpeningPlane(handles);

    addVehicles(handles);
    // Reads the hub's player on foot, car camera, phone button and enter button, so it has to
    // follow whatever sets them.
    addPhone(handles);
    addRides(handles, city.ferrisWheel);

    addFlight(handles);

    addEnemies(handles);

    // Needs only the hub, the HUD and the curtains from the handles while it builds; the minimap
    // is looked up when a rampage starts.
    addMonsterMode(handles);

    addMissions(handles);
    addSafeZone(handles);
    addIdleBananas(handles);

    addPolice(handles);
}

} // namespace brontar::openworld
