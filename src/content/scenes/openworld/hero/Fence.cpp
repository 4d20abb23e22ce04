// A fence in the park for the hero to run through.
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/hero/Hero.h"
#include "content/sounds/Banks.h"
#include "frame/Layers.h"
#include "openworld/hub/Scenery.h"
#include "openworld/hub/SmallComponents.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::openworld {

void addFence(Scene& scene) {
    constexpr int kPlanks = 7;
    constexpr Vec3 kPlank{0.42f, 1.7f, 0.1f};
    constexpr float kPlankPitch = 0.5f, kPlankMass = 4, kSecondsLying = 8;
    // Raised by half its height, so that the plank's origin is at its foot.
    const MeshPtr mesh = MeshBuilder().color(rgb(0xD9A35E)).box(kUp * (kPlank.y / 2), kPlank).build();
    Object& fence =
        scene.create("Fence").setPose(layout::on(layout::kCentralPark, -17, -13)).setLayer(layers::kPickups);
    // One trigger for the whole fence, 3.5 wide and 0.8 deep, far deeper than the planks, which
    // are 0.1 thick.
    fence.add<Collider>(Shape::standingBox({kPlanks * kPlankPitch, kPlank.y, 0.8f})).setTrigger(true);
    auto& rules = fence.add<BreakableWall>();
    rules.wall = fence.create("Whole");
    rules.wallbroken = fence.create("Broken").setLayer(layers::kCorpses);
    rules.wallbroken->setActive(false);
    rules.wallbroken->add<Disable_Me>(kSecondsLying);
    SoundSource& crash = sounds::addSource(*rules.wallbroken);
    crash.clip = sounds::kWoodCrash;
    // Ties the crash to the moment the broken half, switched off above, is switched on.
    crash.playOnEnable = true;
    for (int plank = 0; plank < kPlanks; ++plank) {
        // The integer division gives 3, so the feet run from -1.5 to 1.5 and the middle plank
        // stands at 0. An even count would sit off centre.
        const Vec3 foot = kRight * kPlankPitch * float(plank - kPlanks / 2);
        rules.wall->create("Plank", foot).add<Model>(mesh);
        // The lean and turn grow with the distance from the middle: at x = 1.5 the plank is turned
        // 37.5 degrees and rolled -18, and at -1.5 the other way.
        Object& loose =
            rules.wallbroken->create("Plank", foot + kUp * 0.2f).setLocalEuler({15, 25 * foot.x, -12 * foot.x});
        loose.add<Model>(mesh);
        loose.add<Collider>(Shape::standingBox(kPlank));
        loose.add<Body>(kPlankMass);
        loose.add<ApplyForce>();
    }
}

} // namespace brontar::openworld
