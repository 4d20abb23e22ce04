/*
 * Makes the solid shell of the city and ties the view's reach to the camera's height. The road
 * surface tops out at height 0, kerbed slabs rise out of it, and walls and a lid close it in,
 * their inner faces lying where the safety net's room ends. The haze works apart from all this: it
 * runs after each frame and writes to the main camera and the current environment.
 */
#include "content/art/Looks.h"
#include "content/art/city/BlockGround.h"
#include "content/scenes/openworld/Handles.h"
#include "content/scenes/openworld/city/Parts.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/scenery/SafetyNet.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace brontar::openworld::city {
namespace {

using namespace layout;

/// Of the ground, the walls and the lid, in metres: more than anything travels in a step.
constexpr float kThickness = 40;

/// Its kerb is a slope, which feet and wheels take without a jolt.
Shape kerbedSlab(Vec2 size) {
    // Half a metre each way, so the slope passes road level exactly at the block's size: a 60 m
    // block is 61 m wide at the buried ring and 59 m on top.
    constexpr float kSlopeWidth = 0.5f;
    CollisionMesh hull;
    for (const LoftRing& ring : {art::groundRing(size + 2 * kSlopeWidth, -art::kKerbHeight, kWhite),
                                 art::groundRing(size - 2 * kSlopeWidth, art::kKerbHeight, kWhite)})
        hull.vertices.insert(hull.vertices.end(), ring.points.begin(), ring.points.end());
    return Shape::mesh(std::move(hull));
}

class Haze : public Component {
public:
    void onAfterFrame() override {
        const Ref<Camera> camera = Camera::main(world());
        const Ref<Environment> environment = Environment::current(world());
        if (!camera || !environment) return;
        const float aloft = std::max(camera->object().position().y - kAloftFrom, 0.0f);
        // At 130 m up, `aloft` is 100 and the reach grows by 240 m, until the cap holds it.
        const float reach = std::min(kReach + aloft * kReachPerMetre, kLongestReach);
        Look& look = environment->look;
        // The fog closes where the camera stops drawing, so that nothing is seen to be cut off.
        look.fogEnd = camera->farClip = reach;
        look.fogStart = art::dayLook(reach).fogStart + aloft * kClearPerMetre;
        // Or the road's markings would flicker through it.
        camera->nearClip = blend(kNearClip, kNearClipAloft, aloft / kRoofline);
    }

private:
    static constexpr float kAloftFrom = 30, kReachPerMetre = 2.4f, kLongestReach = 800, kClearPerMetre = 0.7f;
    static constexpr float kNearClip = 0.3f, kNearClipAloft = 1;
};

} // namespace

void addGround(Object& city, const art::Streets& streets) {
    Object& ground = city.create("Ground").setLayer(layers::kGround);
    const auto addSolid = [&](const char* name, Vec3 place, Shape shape) {
        Object& solid = ground.create(name, place);
        solid.tag = tags::kGround;
        solid.add<Collider>(std::move(shape));
    };
    const float across = 2 * (kHalfSize + kThickness);
    addSolid("Roads", -kUp * kThickness, Shape::standingBox({across, kThickness, across}));
    for (const art::Streets::Block& block : streets.blocks) addSolid("Block", block.centre, kerbedSlab(block.size));
    // Centred on the city's edge, so that the inner half, one pavement width, lies within the
    // walls.
    for (const Vec3& outward : {kRight, -kRight, kForward, -kForward})
        addSolid("Promenade", outward * kHalfSize,
                 kerbedSlab(outward.x == 0 ? Vec2(across, 2 * kPavementWidth) : Vec2(2 * kPavementWidth, across)));
}

void addBoundary(Object& city, Object& follower) {
    Object& boundary = city.create("Boundary").setLayer(layers::kBoundary);
    boundary.tag = tags::kBoundaryWall;
    const Vec3 whole = Vec3(2 * kHalfSize, kCeiling, 2 * kHalfSize) + 2 * kThickness, middle = kUp * kCeiling / 2.0f;
    for (const Vec3& outward : {kRight, -kRight, kForward, -kForward, kUp}) {
        // Thin along `outward` and spanning the whole on the other axes, so that the corners
        // overlap. The wall to the right has its centre at `kHalfSize` + 20, which puts its inner
        // face at `kHalfSize`.
        const Vec3 across = glm::abs(outward), size = across * kThickness + (kOne - across) * whole;
        boundary.add<Collider>(Shape::box(size, middle + outward * (whole - kThickness) / 2.0f)).setFriction(0);
    }
    auto& net = boundary.add<SafetyNet>();
    net.follower = follower;
    net.room = {{-kHalfSize, 0, -kHalfSize}, {kHalfSize, kCeiling, kHalfSize}};
}

void addHaze(Object& city) { city.create("Haze").add<Haze>(); }

} // namespace brontar::openworld::city
