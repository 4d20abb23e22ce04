/*
 * Builds the police car and the flashing lights that the robot wears too. The car's parts are made
 * first and then handed to the PoliceCar component, which gets the agent to drive with, the door's
 * animator, the officer's template and the spot where he appears. The door answers to triggers
 * named by PoliceCar, while the wheels need no orders and follow the car's movement.
 */
#include "content/art/Palette.h"
#include "content/art/Vehicles.h"
#include "content/scenes/openworld/VehicleTemplates.h"
#include "content/scenes/openworld/hero/Guides.h"
#include "content/scenes/openworld/police/Fighters.h"
#include "content/sounds/Banks.h"
#include "content/sounds/Sounds.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/combat/DamageManager.h"
#include "openworld/police/AbandonedCar.h"
#include "openworld/police/PoliceCar.h"
#include "openworld/police/SirenManager.h"
#include "openworld/police/WantedCaller.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Particles.h"

namespace brontar::openworld {
namespace {

using namespace art::palette;

constexpr float kCarPoints = 30;
/// In the car's own space.
constexpr Vec3 kHinge{-0.97f, 0, 0.85f}, kLightBar{0, 1.8f, -0.32f}, kKerbside{-1.45f, 0, -0.1f};
constexpr Vec3 kVanished{0.001f};

/// Turns the wheels as far as the car has come.
class RollingWheels : public Component {
public:
    std::array<Ref<Object>, 4> wheels;
    // The travel is divided by this, so it must not be zero. The car's art supplies the real
    // value.
    float radius = 1;

    // Without this the first frame would count the whole way from the world's origin as travel.
    void onStart() override { lastPosition_ = object().position(); }
    void onFrame() override {
        // The exchange stores the new position and hands back the old one. With a radius of 0.4, a
        // step of 0.28 metres gives 0.7 radians, or about 40 degrees. Distance has no sign, so the
        // wheels roll forwards whichever way the car moves.
        const float travelled = distance(std::exchange(lastPosition_, object().position()), object().position());
        if (travelled > 0)
            for (const auto& wheel : wheels) wheel->turnBy(kRight * (travelled / radius * kRadToDeg));
    }

private:
    Vec3 lastPosition_ = kZero;
};

MeshPtr modelDoor() {
    MeshBuilder door;
    // The door is 1.2 long and centred at z -0.6, so its front edge lies at the origin and it
    // swings about that edge.
    door.color(kSnow).box({0, 0.66f, -0.6f}, {0.08f, 0.7f, 1.2f});
    door.color(kDarkGlass).taperedBox({0, 1.01f, -0.6f}, {0.05f, 1.15f}, {0.05f, 0.7f}, 0.55f, {0.12f, -0.2f});
    return door.build();
}

/// The car's own flank has a door painted on it, so this one, and the hole behind it, show only while it is open.
Animator& addDoor(Object& car) {
    // The meshes and the graph are made once and shared by all the cars; each car has its own
    // animator.
    static const MeshPtr door = modelDoor();
    static const MeshPtr hole = MeshBuilder().color(kCharcoal).box({0, 0.66f, -0.6f}, {0.05f, 0.62f, 1.15f}).build();
    static const GraphPtr graph = [] {
        constexpr Vec3 kWide{0, 65, 0};
        auto doors = std::make_shared<AnimatorGraph>();
        // Shut holds the scale at a thousandth, not at zero, which could not be inverted. Closing
        // stays wide for its first 0.2 seconds and swings home in the remaining 0.25.
        doors->state("Shut", Clip().scale("", {{0, kVanished}}))
            .state("Opening", Clip(0.4f).turn("Door", {{0, kZero}, {0.4f, kWide}}))
            .state("Closing", Clip(0.45f).turn("Door", {{0, kWide}, {0.2f, kWide}, {0.45f, kZero}}));
        doors->transition("Shut", "Opening").on(PoliceCar::OpenTrigger);
        // Nothing else leads out of Opening, so the door stands at 65 degrees until this trigger
        // comes. Closing then needs none and returns to Shut when its clip ends.
        doors->transition("Opening", "Closing").on(PoliceCar::CloseTrigger);
        doors->transition("Closing", "Shut").after();
        return doors;
    }();
    // The doorway stands at the hinge and carries the hole, which stays put. Only its child turns,
    // and the clips find it by the name Door.
    Object& doorway = car.create("Doorway", kHinge);
    doorway.add<Model>(hole);
    doorway.create("Door").add<Model>(door);
    return doorway.add<Animator>(graph);
}

void buildPoliceCar(Object& root) {
    root.tag = tags::kPoliceCar;
    root.setLayer(layers::kVehicles);
    const art::CarRig rig = art::placeCar(root, art::carArt(art::Car::Police));
    root.add<Collider>(Shape::standingBox(rig.art.size));
    root.add<Body>().kinematic = true;
    root.add<WantedCaller>(kCarPoints);
    root.add<DamageManager>().Effect = burningWreck(rig.art);
    RollingWheels& rolling = root.add<RollingWheels>();
    rolling.wheels = rig.wheels;
    rolling.radius = rig.art.wheelRadius;
    addFlashingLights(root.create("Lights", kLightBar), 2.4f);
    addMapMarker(root, widgets::Icon::Police);
    root.add<Car>().audioSource = sounds::addLoop(root, sounds::kSiren, 0.45f, 140);

    NavAgent& agent = root.add<NavAgent>();
    agent.speed = 17;
    agent.acceleration = 14;
    agent.turnRate = 170;
    agent.radius = kStreetRadius;
    agent.offRoadCost = 4;
    // Each stops at its own distance, so that several do not make for one spot.
    agent.stoppingDistance = root.world().random().range(9, 18);

    // The distance at which it pulls up is built on the agent's random stopping distance, so that
    // must be drawn first. Draws from 9 to 18 give 15 to 24.
    PoliceCar& driver = root.add<PoliceCar>();
    // It pulls up well short, so that it runs nobody down and the player sees the officer get out.
    driver.TargetDistance = agent.stoppingDistance + 6;
    driver.navAgent = agent;
    driver.CarAnim = addDoor(root);
    driver.PoliceMan = policeOfficer();
    // This is on the door's side, about half a metre out from the hinge, so the officer appears
    // beside the car and not inside it.
    driver.SpawnPoint = root.create("SpawnPoint", kKerbside);
    root.add<AbandonedCar>().driver = driver;
}

} // namespace

// Each side flashes for 0.3 seconds out of every 0.6, and blue starts 0.3 late. So red shows from
// 0 to 0.3 and blue from 0.3 to 0.6, and a new period keeps them in turn only while the life and
// the delay are both half of it.
void addFlashingLights(Object& bar, float glowSize) {
    constexpr float kPeriodSeconds = 0.6f;
    Particles& flashes = bar.add<Particles>();
    for (const auto& [side, color] : {std::pair(-1.0f, rgb(0xFF2A20)), {1.0f, rgb(0x2C8CFF)}})
        flashes.emitters.push_back({.rate = 1 / kPeriodSeconds,
                                    .delay = side > 0 ? kPeriodSeconds / 2 : 0,
                                    .life{kPeriodSeconds / 2},
                                    .offset{0.4f * side, 0.15f, 0},
                                    .attached = true,
                                    .size{glowSize},
                                    .colors{color, color, color.withAlpha(0)},
                                    .additive = 0.35f});
}

Template policeCar() { return {"PoliceCar", buildPoliceCar}; }

} // namespace brontar::openworld
