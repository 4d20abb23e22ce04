#include "content/scenes/openworld/missions/Missions.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/art/Spinner.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/hero/Guides.h"
#include "content/scenes/openworld/missions/Course.h"
#include "content/scenes/openworld/missions/CourseArt.h"
#include "content/scenes/openworld/missions/MissionScreens.h"
#include "frame/Layers.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/missions/CarArrow.h"
#include "openworld/missions/MissionOffer.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::openworld {
namespace {

namespace palette = art::palette;

constexpr float kZoneRadius = 3.6f, kZoneHeight = 3;

/// A disc on the ground, in a ring of light that fades upwards.
MeshPtr beaconMesh(Color color) {
    constexpr int kSides = 20;
    MeshBuilder mesh;
    mesh.color(color.withAlpha(0.5f)).disc(kUp * 0.06f, kUp, kZoneRadius, kSides);
    const auto ring = mesh.mark();
    mesh.cylinder(kZero, kUp * kZoneHeight, kZoneRadius, kSides, Caps::None);
    return mesh.edit(ring, [](Vertex& vertex) { vertex.color.a = vertex.position.y > 1 ? 0 : 0.8f; }).build();
}

/// Shrinks a zone's emblem away as the camera comes under it, so that a player in the zone, who reads the offer on
/// the screen, does not see it from below, cut by the top of the picture. From further off it stands whole.
class ShrinksOverhead : public Component {
public:
    void onAfterFrame() override {
        // Degrees above the lens's level.
        constexpr float kWhole = 10, kGone = 16;
        const Ref<Camera> camera = Camera::main(world());
        if (!camera) return;
        const Vec3 from = camera->object().position(), to = object().position();
        const float rise = glm::degrees(std::atan2(to.y - from.y, length(flat(to - from))));
        object().setLocalScale(std::max(1 - fractionBetween(kWhole, kGone, rise), kLeast));
    }

private:
    /// Not quite nothing, since a scale of nothing has no inverse.
    static constexpr float kLeast = 0.001f;
};

void addStartZones(Handles& handles) {
    const MaterialPtr light = lightMaterial(kWhite);
    int mode = kRampMission;
    for (const Pose& pose : layout::missionZones()) {
        const bool ramps = mode == kRampMission;
        const Color color = ramps ? palette::kOrange : palette::kCobalt;
        Object& zone = handles.hub.Missions->create(ramps ? "RampZone" : "ParkingZone").setPose(pose);
        zone.add<Model>(beaconMesh(color), light).castsShadow = false;
        Object& emblem = zone.create("Emblem", kUp * 5.5f);
        emblem.add<Model>(emblemMesh(mode, color));
        emblem.add<art::Spinner>(kUp * 70.0f);
        emblem.add<ShrinksOverhead>();
        zone.setLayer(layers::kPickups).add<Collider>(Shape::sphere(kZoneRadius, kUp)).setTrigger(true);
        zone.add<CheckMode>().mode_index = mode;
        addMapMarker(zone, ramps ? widgets::Icon::Ramp : widgets::Icon::Parking).staysInView = false;
        mode = ramps ? kParkingMission : kRampMission;
    }
}

/// When switched on: bursts on both sides of the mission's car.
class Celebration : public Component {
public:
    void onEnable() override { run(spout()); }

private:
    Routine spout() {
        constexpr int kBursts = 8;
        object().setPose(LevelManager::instance->Car->pose());
        for (int burst = 0; burst < kBursts; ++burst) {
            world().spawn(art::confetti(9), object().pointToWorld({burst % 2 ? 3 : -3, 0.5f, 2 + burst % 3}));
            co_await waitSeconds(0.35f);
        }
    }
};

Object& addConfetti(Object& parent) {
    Object& confetti = parent.create("Confetti");
    confetti.setActive(false);
    confetti.add<Celebration>();
    return confetti;
}

/// Each kind of course on its own ground.
void addCourses(Handles& handles) {
    Object& levels = handles.scene.create("LevelManager", layout::centreOf(layout::kRampGround));
    auto& manager = levels.add<LevelManager>();
    handles.hub.levelManager = manager;
    for (const int mode : {kRampMission, kParkingMission}) {
        Object& ground = handles.scene.create(mode == kRampMission ? "RampGround" : "ParkingGround",
                                              layout::centreOf(layout::courseGround(mode)));
        for (std::size_t index = 0; index < coursePlans(mode).size(); ++index)
            (mode == kRampMission ? manager.RampLevels : manager.ParkingLevels)
                .push_back(addCourse(ground, mode, index));
    }
    manager.Confettie = {addConfetti(levels)};
}

/// It hangs over every driven car, but shows only while the abort button does. It points to the middle of the road
/// between the two course grounds.
void addArrow(Handles& handles) {
    constexpr float kAboveRoad = 2.5f;
    MainControllerOpenWorld& hub = handles.hub;
    const Vec3 between = (layout::centreOf(layout::kRampGround) + layout::centreOf(layout::kParkingGround)) / 2.0f;
    Object& target = handles.scene.create("ArrowTarget", between + kUp * kAboveRoad);
    hub.carArrow = handles.scene.create("carArrow");
    hub.carArrow->add<ArrowController>().target = target;
    Object& model = addGuideArrow(*hub.carArrow, palette::kSunflower).setLocalScale(0.6f);
    model.setActive(false);
    hub.MissionAbort->add<ON_Enable_Disable_Off>().AI_Obj = model;
}

} // namespace

void addMissions(Handles& handles) {
    MainControllerOpenWorld& hub = handles.hub;
    addStartZones(handles);
    addCourses(handles);
    addMissionScreens(handles);
    addArrow(handles);

    hub.HomeLocation = handles.scene.create("HomeLocation").setPose(layout::arrival(layout::Place::Home));
    hub.Banana_Effect = handles.scene.create("Banana_Effect");
    hub.Banana_Effect->setActive(false);
    art::pickupSparkle(4, palette::kSunflower, art::Afterwards::Stay)
        .build(hub.Banana_Effect->create("Stars", kUp * 2.0f));
}

} // namespace brontar::openworld
