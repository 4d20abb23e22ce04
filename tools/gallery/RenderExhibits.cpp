// A plain town that works every part of the renderer at once, for judging its looks and its speed.
#include "Exhibits.h"

#include "content/art/Effects.h"
#include "content/art/Looks.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Model.h"

namespace brontar::gallery {
namespace {

constexpr int kLotsAcross = 22;
constexpr float kLotSize = 30, kReach = 420;

// Draws 4 by 4 panes, one in each cell of 32 pixels and 8 in from its corner: pane 5 is in column
// 1, row 1, at (40, 40). Walls and their night glow both use this layout, so the light falls
// exactly on the panes.
TexturePtr windows(Color wall, Color pane) {
    Bitmap picture(128, 128, wall);
    for (int i = 0; i < 16; ++i) picture.rectangle({float(i % 4 * 32 + 8), float(i / 4 * 32 + 8), 16, 18}, pane);
    return picture.toTexture();
}

MeshPtr block(Random& random) {
    static const Color kWalls[]{rgb(0xF2C9A0), rgb(0xE98D7A), rgb(0xA9CBE0), rgb(0xF4EBD9)};
    // Multiplying two random shares favours low blocks: heights run from 8 to 53 but average about
    // 19.
    const float height = 8 + 45 * random.unit() * random.unit();
    MeshBuilder builder;
    builder.color(random.pick(kWalls)).box(kUp * height * 0.5f, {16, height, 16}, kSideFaces);
    // Both texture corners are (0, 0), which lies outside the panes, so roofs show plain wall
    // colour.
    builder.uv({{0, 0}, {0, 0}}).box(kUp * height, {17, 1, 17}, kNoBottom);
    for (int i = 0; i < 3; ++i) builder.box({random.range(-6, 6), height + 1, random.range(-6, 6)}, Vec3(3), kNoBottom);
    return builder.build();
}

// Brings its own Environment and main camera, so setUp() in the studio adds neither these nor a
// ground, and the yaw, pitch, zoom and time of day of a Take change nothing here.
void buildTown(Object& root, const Look& look, Vec3 eye) {
    const MaterialPtr walls = makeMaterial(kWhite, windows(kWhite, rgb(0x5577A0))), sea = makeMaterial(rgb(0x2F9FD8));
    walls->emissionTexture = windows(kBlack, rgb(0xFFD070));
    walls->emissive = walls->emitsOnlyAtNight = sea->water = true;
    const MeshPtr tree = MeshBuilder().color(rgb(0x58B04C)).cone(kUp, kUp * 8.0f, 2.5f, 6, Caps::None).build();
    Random random;
    for (int lot = 0; lot < kLotsAcross * kLotsAcross; ++lot) {
        // Whole-number division gives the row: lot 25 is column 3, row 1, and lands at (30, 0,
        // -90). The grid spans -60 to 570 in x and -120 to 510 in z.
        const Vec3 place = Vec3(lot % kLotsAcross - 2, 0, lot / kLotsAcross - 4) * kLotSize;
        root.create("Block", place).add<Model>(block(random), walls);
        // Each lot has its own block mesh, but all trees share one.
        for (const float z : {-8.0f, 8.0f}) root.create("Tree", place + Vec3(11, 0, z)).add<Model>(tree);
    }
    root.create("Land").add<Model>(MeshBuilder().color(rgb(0x8A909C)).ground({920, 0, 0}, {2000, 4000}).build());
    // The sea reaches x = -75 and the land starts at -80. The overlap of 5, with the sea 1 lower,
    // leaves no gap at the shore.
    root.create("Sea").add<Model>(MeshBuilder().ground({-1080, -1, 0}, {2010, 4000}).build(), sea);

    // Stands in the street between the lots at x = -30 and 0, with its centre 12 up so that its
    // foot touches the ground.
    Object& ball = root.create("Subject", {-15, 12, 15});
    ball.add<Model>(MeshBuilder().color(rgb(0x4FA08A)).smooth().ellipsoid(kZero, {7, 12, 7}, 40).build());
    root.add<Environment>(look);
    Object& rig = root.create("Camera", eye).lookAt(ball.position() + kUp * 16.0f);
    rig.tag = kMainCameraTag;
    auto& camera = rig.add<Camera>();
    camera.nearClip = 1;
    camera.subject = ball;
    camera.subjectRadius = 12;
}

class Shelling : public Component {
    void onStart() override { callEvery<&Shelling::strike>(0, 0.4f); }
    void strike() {
        // Explosions burst in the air around the subject, and the dust of each rises from the
        // ground beneath it.
        const Vec3 place = Vec3(-15, 22, 25) + random().inSphere() * Vec3(45, 12, 30);
        world().spawn(art::explosion(22), place);
        world().spawn(art::dustBurst(34), flat(place));
    }
};

void buildBattle(Object& root) {
    buildTown(root, art::dayLook(kReach), {-22, 62, -50});
    root.add<Shelling>();
    // Two rows of five fires: fire 7 has x = 2 * 30 - 60 = 0 and z = 60.
    for (int i = 0; i < 10; ++i) art::fire(10).build(root.create("Fire", Vec3(i % 5 * 30 - 60, 20, i / 5 * 60)));
    art::fireBreath(50).build(root.create("Mouth", {-15, 22, 20}).setLocalEuler({10, 20, 0}));
    art::rageAura(24).build(root.create("Feet", {-15, 0, 15}));
}

void buildCrowded(Object& root) {
    buildTown(root, art::dayLook(800), {-100, 220, -200});
    const MeshPtr post = MeshBuilder().box(kUp, {0.3f, 2, 0.3f}, kNoBottom).build();
    // A square of 100 by 100 posts, 8 apart, sharing one mesh. Each has a draw distance of 150,
    // far less than the 792 that the square measures along a side.
    for (int i = 0; i < 10000; ++i)
        root.create("Post", Vec3(i % 100, 0, i / 100) * 8.0f).add<Model>(post).drawDistance = 150;
}

const Exhibits kExhibits{
    {"test-town-battle", buildBattle},
    {"test-town-crowded", buildCrowded},
    {"test-town",
     [](Object& root) {
         buildTown(root, art::dayLook(kReach), {-22, 48, -50});
     }},
    {"test-town-dusk",
     [](Object& root) {
         buildTown(root, art::duskLook(kReach), {-120, 40, -20});
     }},
    {"test-town-night",
     [](Object& root) {
         buildTown(root, art::nightLook(kReach), {60, 44, -10});
     }},
    {"test-town-cut",
     [](Object& root) {
         buildTown(root, art::dayLook(kReach), {14, 16, -45});
     }},
};

} // namespace
} // namespace brontar::gallery
