#include "content/scenes/openworld/missions/SafeZone.h"

#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/hero/Guides.h"
#include "content/scenes/openworld/missions/CourseArt.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/hub/Viewpoints.h"
#include "openworld/missions/CarArrow.h"
#include "openworld/zone/ZoneTrigger.h"
#include "openworld/zone/ZoneVisuals.h"
#include "platform/physics/Physics.h"
#include "platform/render/Bitmap.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::openworld {
namespace {

using namespace widgets;

constexpr float kShrinkSeconds = 600;
/// At first it takes in the town's farthest corner, and at last the central park with the roads round it.
constexpr float kFirstDiameter = 1320, kLastDiameter = 150;
constexpr float kWallHeight = 90, kCubesHeight = 30, kHaloHeight = 60;
constexpr int kWallSides = 96;
constexpr Color kZoneBlue = rgb(0x2FB8FF);

/// In the zone's own space: 1 across and standing along z. It fades out upwards.
MeshPtr wallMesh(float height, Vec2 uvSpan) {
    const auto foot = [](int side) { return aroundAxis(kForward, 360.0f * float(side) / kWallSides) * kRight * 0.5f; };
    const Vec3 up = kForward * height / kFirstDiameter;
    MeshBuilder wall;
    for (int side = 0; side < kWallSides; ++side)
        wall.uv({{uvSpan.x * float(side) / kWallSides, 0}, {uvSpan.x * float(side + 1) / kWallSides, uvSpan.y}})
            .quad(foot(side), foot(side) + up, foot(side + 1) + up, foot(side + 1));
    return wall.edit({}, [](Vertex& vertex) { vertex.color.a = vertex.position.z > 0 ? 0 : 1; }).build();
}

Model& addSheet(Object& zone, const char* name, MeshPtr mesh, Color color, TexturePtr texture = {}) {
    Model& model = zone.create(name).add<Model>(std::move(mesh), lightMaterial(color, std::move(texture)));
    model.castsShadow = false;
    return model;
}

/// Draws the settings that the cubes' controller leaves in the material, as a sheet of squares that drift upwards.
class DriftingCubes : public Component {
public:
    void onAfterFrame() override {
        constexpr float kCubesToATile = 4, kTilesASecond = 0.05f;
        Material& material = *object().get<Model>()->material;
        const float tile = material.getFloat("_CubeSize") * kCubesToATile;
        material.uvScale = Vec2(std::round(kPi * object().scale().x / tile), kCubesHeight / tile);
        material.uvScroll = Vec2(material.getFloat("_RotationSpeed"), material.getFloat("_FloatSpeed")) *
                            material.getFloat("_AnimationSpeed") * kTilesASecond;
        material.color = material.getColor("_CubeColor").shaded(material.getFloat("_GlowIntensity"));
    }
};

Model& addWall(Object& zone) {
    static const TexturePtr kBands =
        Bitmap(4, 32, kWhite.withAlpha(0.45f)).rectangle({0, 0, 4, 5}, kWhite).toTexture(Texture::Wrap::Repeat);
    static const TexturePtr kSquares = [] {
        Bitmap sheet(128, 128, kWhite.withAlpha(0));
        for (const Bitmap::Area square :
             {Bitmap::Area{8, 10, 30, 30}, {78, 34, 18, 18}, {36, 84, 24, 24}, {102, 98, 12, 12}})
            sheet.roundedRectangle(square, 3, kWhite.withAlpha(0.7f));
        return sheet.toTexture(Texture::Wrap::Repeat);
    }();
    Model& wall = addSheet(zone, "Wall", wallMesh(kWallHeight, {1, 1.5f}), kZoneBlue.withAlpha(0.75f), kBands);
    Object& cubes = addSheet(zone, "Cubes", wallMesh(kCubesHeight, {1, 1}), kWhite, kSquares).object();
    auto& settings = cubes.add<LargeFloatingCubesController>();
    settings.cubeSize = 4;
    settings.cubeColor = {0.35f, 0.5f, 0.5f, 0.9f};
    cubes.add<DriftingCubes>();
    cubes.add<UnscaledTimeShaderController>();
    return wall;
}

/// A ring in the sky over the ground that stays safe. It closes as the time runs out.
void addHalo(Object& zone, Object& centre) {
    constexpr float kInner = 0.94f;
    MeshBuilder ring;
    const auto rim = [](int side) { return aroundAxis(kUp, 360.0f * float(side) / kWallSides) * kForward; };
    for (int side = 0; side < kWallSides; ++side)
        ring.quad(rim(side) * kInner, rim(side), rim(side + 1), rim(side + 1) * kInner);
    ring.edit({}, [](Vertex& vertex) { vertex.uv = Vec2(1 + vertex.position.x, 1 - vertex.position.z) / 2.0f; });
    Model& halo = addSheet(centre, "Halo", ring.build(), kZoneBlue.withAlpha(0.55f));
    halo.object().setLocalPosition(kUp * kHaloHeight).setLocalScale(kLastDiameter / 2);
    // On the zone, so that it waits with the countdown during a mission.
    auto& fill = zone.add<RadialFillController>();
    fill.material = halo.material;
    fill.duration = kShrinkSeconds;
}

void addWarnings(Handles& handles, ZoneTrigger& zone) {
    static const TexturePtr kVignette = [] {
        Bitmap picture(64, 64);
        const auto glow = [](Vec2 point) {
            return kRedTone.main.withAlpha(0.6f * smoothStep(fractionBetween(22, 44, distance(point, Vec2(32)))));
        };
        return picture.shade(picture.area(), glow).toTexture();
    }();
    Object& canvas = screen(handles.scene, "ZoneWarnings", kHudOrder - 1);
    zone.damage_effect = group(canvas, "damage_effect", wholeScreen());
    zone.damage_effect->add<ui::RawImage>().texture = kVignette;
    zone.damage_effect->setActive(false);

    Object& sign = card(handles.hud, "outsidezone", at(kTopRight, {-112, -132}, {310, 50}), kRedTone);
    icon(sign, "Icon", at(kMidLeft, {12, 2}, {36, 36}), Icon::Warning);
    label(sign, "Label", stretch(52, 4, 12, 8), "OUTSIDE THE ZONE", 24);
    zone.outsidezone = pulse(sign);
    sign.setActive(false);

    // Narrow enough to keep clear of the minimap that stands beside the points panel while the monster is out.
    zone.warning_Text = toast(handles.hud, "warning_Text", "Danger! Get back into the safe zone.", Icon::Warning,
                              at(kTop, {0, -200}, {480, 84}));
    zone.warning_Text->add<Disable_Me>(4.0f);
}

/// One over the player's head, and a waypoint on the middle, which a dead player no longer sees.
void addGuideArrows(Handles& handles, ZoneTrigger& zone, Object& centre) {
    Object& arrow = handles.hub.TrafficMid->create("ZoneArrow", kUp * 2.7f);
    arrow.add<ArrowController>().target = centre;
    addGuideArrow(arrow, kZoneBlue).setLocalScale(0.5f);
    Object& goal = centre.create("ZoneWaypoint");
    addWaypoint(handles, goal, Icon::Shield, kBlueTone).reach = {0.4f, 0.2f};
    handles.hub.wastedPanel->add<Off_Obj>().Off = goal;
    zone.arrow_guide = {arrow, goal};
    for (const auto& guide : zone.arrow_guide) guide->setActive(false);
}

} // namespace

void addSafeZone(Handles& handles) {
    const Vec3 middle = flat(layout::dropZone());
    Object& root = handles.scene.create("SafeZone", middle).setEuler({-90, 0, 0}).setLocalScale(kFirstDiameter);
    // So long that its round ends lie far above the ceiling and far below the ground.
    root.add<Collider>(Shape::capsule(0.5f, 2, kZero, 2)).setTrigger(true);
    auto& zone = root.add<ZoneTrigger>();
    handles.hub.ZoneController = zone;
    zone.shrinkDuration = kShrinkSeconds;
    zone.targetScaleXZ = kLastDiameter;
    zone.targetRenderer = addWall(root);
    root.setLayer(layers::kSafeZone);
    root.world().use<Physics>().setLayerMeetsOnly(layers::kSafeZone,
                                                  layerMask(layers::kPeople, layers::kVehicles, layers::kMonster));

    Object& centre = handles.scene.create("SafeZoneCentre", middle);
    addHalo(root, centre);
    addWarnings(handles, zone);
    addGuideArrows(handles, zone, centre);
}

} // namespace brontar::openworld
