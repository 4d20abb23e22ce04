/*
 * Places models before a camera, draws the world offscreen and compares the colour of single
 * pixels with what geometry and blending predict. The fixture holds one unlit material that its
 * cards share, so a change to it reaches them all, while ownMaterial() changes one model alone.
 * Points are given in world space and projected through the fixture's camera, and a check of a
 * colour draws a new picture, so it sees whatever was changed just before. Other tests count draw
 * calls, ask the cut-away geometry directly or let effects run for many frames.
 */
#include "support/WorldTest.h"

#include "platform/desktop/GlSurface.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Gl.h"
#include "platform/render/Line.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sight.h"
#include "platform/render/passes/View.h"

namespace brontar {
namespace {

constexpr Color kBlue{0, 0, 1};

/// A camera at the origin that looks along z into blackness, in a light that shows every colour as it is.
class PictureTest : public WorldTest {
protected:
    // The members below have their initializers run before this body, so camera and paint already
    // exist here.
    PictureTest() {
        world.screen().resize(160, 120);
        camera.background = Camera::Background::Color;
        paint->unlit = true;
    }

    /// A square that faces the camera.
    Model& card(Vec3 position, Color color, float halfSize = 1) {
        // The two vectors reach from the centre to the edges, so the default card is 2 by 2.
        const MeshPtr mesh = MeshBuilder().color(color).panel(kZero, kRight * halfSize, kUp * halfSize).build();
        return world.create("Card", position).add<Model>(mesh, paint);
    }

    // Projects the point, draws the world and reads the pixel there. The result belongs to
    // whatever is nearest along that line of sight, not necessarily to something at the point
    // itself, so the point only has to lie inside the 160 by 120 picture.
    Color colorAt(Vec3 point) {
        const Vec3 at = camera.worldToScreen(point);
        const Shot shot = takeShot(world);
        const std::uint8_t* pixel = shot.pixel(int(at.x), int(at.y));
        return rgb(std::uint32_t(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
    }

    // Alpha is left out, and the tolerance of 0.05 absorbs rounding to bytes.
    testing::AssertionResult shows(Vec3 point, Color expected) {
        const Color seen = colorAt(point);
        return near({seen.r, seen.g, seen.b}, {expected.r, expected.g, expected.b}, 0.05f);
    }

    const FrameStats& draw() {
        drawOffscreen(world);
        return renderer.stats();
    }

    Renderer& renderer = world.use<Renderer>();
    Camera& camera = world.create("Camera").add<Camera>();
    Look& look = world.create("Environment").add<Environment>(Look{.fog = false}).look;
    MaterialPtr paint = makeMaterial();
};

/// Red above blue.
TexturePtr flag() { return Bitmap(256, 256, kBlue).rectangle({0, 0, 256, 128}, kRed).toTexture(); }

TEST_F(PictureTest, SpaceIsLeftHandedAndOnlyFrontsShow) {
    const Vec3 place{3, 2, 10};
    Model& model = card(place, kRed);
    const Vec3 onScreen = camera.worldToScreen(place);
    // The centre of the screen is (80, 60), so a point to the right and above has a larger x and a
    // smaller y.
    EXPECT_GT(onScreen.x, 90);
    EXPECT_LT(onScreen.y, 50);
    EXPECT_TRUE(near(camera.screenRay(onScreen).direction, normalized(place)));
    EXPECT_TRUE(shows(place, kRed));

    // Mirroring reverses the winding on screen, but the front must still count as the front.
    model.object().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(shows(place, kRed));
    // Now the card turns its back to the camera, and the black background shows through.
    model.object().setLocalEuler({0, 180, 0});
    EXPECT_TRUE(shows(place, kBlack));
    paint->doubleSided = true;
    EXPECT_TRUE(shows(place, kRed));
}

TEST_F(PictureTest, AModelThatWasDrawnStillFollowsEveryChange) {
    const Vec3 first{-3, 0, 10}, second{3, 0, 10};
    // Drawn once and then destroyed, so that the renderer has to drop one model while it keeps the
    // other.
    Model& doomed = card({0, 3, 10}, kBlue);
    Model& model = card(first, kWhite);
    Object& parent = world.create("Parent");
    model.object().setParent(&parent);
    EXPECT_TRUE(shows(first, kWhite));

    doomed.object().destroy();
    runFrames();
    // Only the parent moves; the model has to notice through the hierarchy.
    parent.moveBy(second - first);
    EXPECT_TRUE(shows(first, kBlack));
    EXPECT_TRUE(shows(second, kWhite));
    model.tint = kYellow;
    EXPECT_TRUE(shows(second, kYellow));
    for (Vertex& vertex : model.mesh()->vertices) vertex.color = kRed;
    // Vertices edited in place are announced by this call. The tint is still yellow, and yellow
    // times red is red.
    model.mesh()->changed();
    EXPECT_TRUE(shows(second, kRed));
    // Half-transparent red over the black background gives red at half brightness, although the
    // material's blend mode was not touched.
    model.tint.a = 0.5f;
    EXPECT_TRUE(shows(second, kRed.shaded(0.5f)));
    model.setEnabled(false);
    EXPECT_TRUE(shows(second, kBlack));
}

TEST_F(PictureTest, DistanceChoosesTheMeshAndLimitsHideIt) {
    Model& model = card({0, 0, 10}, kRed, 3);
    // From a distance of 20 on, the green box replaces the red card, so the colour tells which
    // mesh was drawn.
    model.addFarMesh(20, MeshBuilder().color(kGreen).box(kZero, Vec3(6)).build());
    EXPECT_TRUE(shows(kForward, kRed));
    model.object().setPosition({0, 0, 30}).setLayer(3);
    EXPECT_TRUE(shows(kForward, kGreen));

    // The model stands 30 away, beyond the 25 that its layer allows; layer 4 below has no such
    // limit.
    camera.layerCullDistances[3] = 25;
    EXPECT_TRUE(shows(kForward, kBlack));
    model.object().setLayer(4);
    EXPECT_TRUE(shows(kForward, kGreen));
    camera.layers = ~layerMask(4);
    EXPECT_TRUE(shows(kForward, kBlack));
    camera.layers = kAllLayers;
    model.drawDistance = 25;
    EXPECT_TRUE(shows(kForward, kBlack));
}

TEST_F(PictureTest, ModelsShareDrawCallsAndThoseOutOfViewCostNone) {
    // Odd numbers stand in front of the camera and even ones behind it: 100 visible cards of 2
    // triangles make 200.
    for (int i = 0; i < 200; ++i) card({float(i % 10) - 5, 0, i % 2 ? 20 : -20}, kRed);
    EXPECT_EQ(draw().drawCalls, 1);
    EXPECT_EQ(draw().triangles, 200);

    const MeshPtr large = MeshBuilder().sphere(kZero, 1, 80).build();
    world.create("Left", {-3, 3, 10}).add<Model>(large, paint).tint = kGreen;
    world.create("Right", {3, 3, 10}).add<Model>(large, paint).tint = kBlue;
    // The cards still take one call, so both spheres share the other despite their different
    // tints.
    EXPECT_EQ(draw().drawCalls, 2);
    EXPECT_TRUE(shows({-3, 3, 10}, kGreen));
    EXPECT_TRUE(shows({3, 3, 10}, kBlue));
}

TEST_F(PictureTest, ASkinnedModelFollowsItsBonesAndStillModelsOutlastThePool) {
    Object& body = world.create("Body", {0, 0, 10}).setLocalScale(2);
    Object &hip = body.create("Hip"), &hand = hip.create("Hand", kRight);
    MeshBuilder builder;
    // Vertices are modelled in the body's space with the bones at rest; bone numbers index the
    // list given to bind(), here hip 0 and hand 1.
    builder.bone(0).color(kGreen).sphere(kZero, 0.3f, 160).bone(1).color(kRed).box(kRight, Vec3(0.5f));
    body.add<SkinnedModel>(builder.build(), paint).bind({hip, hand});
    card({-4, 0, 10}, kBlue);
    // The hand is 1 to the right of the hip, and the body's scale of 2 puts it at x 2.
    EXPECT_TRUE(shows({2, 0, 10}, kRed));

    // A quarter turn of the hip carries the hand from the right to above, from (2, 0) to (0, 2).
    hip.setLocalEuler({0, 0, 90});
    EXPECT_TRUE(shows({2, 0, 10}, kBlack));
    EXPECT_TRUE(shows({0, 2, 10}, kRed));
    // What changes its colour goes into the pool anew each time, and so fills it.
    std::vector<Model*> balls;
    for (int i = 0; i < 20; ++i) {
        const Vec3 place{float(i % 10) - 4.5f, i < 10 ? -3.0f : -4.2f, 10};
        balls.push_back(&world.create("Ball", place).add<Model>(MeshBuilder().sphere(kZero, 0.4f, 40).build(), paint));
    }
    for (int i = 0; i < 10; ++i) {
        for (Model* ball : balls) ball->tint = i % 2 ? kWhite : kYellow;
        // The blue card has not changed since its first drawing and must survive whatever the
        // balls do to the pool.
        EXPECT_TRUE(shows({-4, 0, 10}, kBlue));
    }
}

TEST_F(PictureTest, AModelThatStopsAfterMovingStaysWhereItStopped) {
    // Nearest first: the runner's copies come first among those made for one drawing alone.
    Model& runner = card({-3, 0, 10}, kRed);
    Model& other = card({6, 0, 20}, kGreen);
    for (int step = 0; step < 3; ++step) {
        runner.object().moveBy({0.5f, 0, 0});
        other.object().moveBy({0, 0.5f, 0});
        EXPECT_TRUE(shows(runner.object().position(), kRed));
    }
    // Now only the other model moves. The runner must show at its last place, x -1.5, and not at
    // one from an earlier drawing.
    for (int step = 0; step < 3; ++step) {
        other.object().moveBy({0, -0.5f, 0});
        EXPECT_TRUE(shows(runner.object().position(), kRed));
    }
    EXPECT_TRUE(shows(other.object().position(), kGreen));
}

TEST_F(PictureTest, ShadowsFallAwayFromTheSunAlsoFromOutOfView) {
    camera.object().setPosition({0, 10, 0}).lookAt({0, 0, 10});
    look.sunDirection = {1, -1, 0};
    look.shadowDistance = 40;
    // The ground and the box are built without the unlit paint, since that would show no shadow.
    world.create("Ground").add<Model>(MeshBuilder().color(rgb(0x808080)).ground(kZero, Vec2(100)).build());
    // Light travels right and down in equal parts, so from a height of 20 the shadow lands 20
    // further right, at x 0.
    Model& box = world.create("Box", {-20, 20, 10}).add<Model>(MeshBuilder().box(kZero, Vec3(2)).build());
    const Vec3 shaded{0, 0, 10};
    const Color sunny = colorAt({6, 0, 10});
    EXPECT_LT(colorAt(shaded).r, sunny.r - 0.15f);

    renderer.quality.shadows = Quality::Shadows::Off;
    EXPECT_TRUE(shows(shaded, sunny));
    renderer.quality.shadows = Quality::Shadows::Hard;
    EXPECT_FALSE(shows(shaded, sunny));
    box.castsShadow = false;
    EXPECT_TRUE(shows(shaded, sunny));
}

TEST_F(PictureTest, FogMeetsTheSkyAtTheHorizon) {
    // The whole Look is replaced, which also drops the fixture's fog = false. Clear clouds keep
    // the sky to its plain colours.
    look = {.fogColor = kGreen, .fogStart = 10, .fogEnd = 50, .sky = {.zenith = kBlue, .clouds = kClear}};
    camera.background = Camera::Background::Sky;
    world.create("Ground", {0, -5, 0}).add<Model>(MeshBuilder().color(kRed).ground(kZero, Vec2(4000)).build(), paint);
    EXPECT_TRUE(shows({0, -5, 9.5f}, kRed));
    // Fog grows linearly: (30 - 10) / (50 - 10) = 0.5.
    EXPECT_TRUE(shows({0, -5, 30}, blend(kRed, kGreen, 0.5f)));
    EXPECT_TRUE(shows({0, -5, 200}, kGreen));
    // Just above the horizon the sky must have the fog colour, or a seam would show where the
    // ground ends.
    EXPECT_TRUE(shows({0, 1, 200}, kGreen));
    EXPECT_GT(colorAt({0, 5, 10}).b, 0.6f);
}

TEST_F(PictureTest, MaterialsAnswerToTheirPropertyNames) {
    card({0, 0, 10}, kWhite, 4);
    const Vec3 top{1, 2, 10};
    paint->setTexture("_MainTex", flag());
    paint->texture->wrap = Texture::Wrap::Repeat;
    EXPECT_TRUE(shows(top, kRed));
    // The point lies in the upper half of the card; half a texture further it falls into the blue
    // half. Repeat brings coordinates beyond the edge round to the other side.
    paint->setTextureOffset("_MainTex", {0, 0.5f});
    EXPECT_TRUE(shows(top, kBlue));

    paint->setTexture("_EmissionMap", Bitmap(2, 2, kWhite).toTexture());
    paint->setColor("_EmissionColor", kGreen);
    EXPECT_TRUE(shows(top, kBlue));
    // The map and the colour alone changed nothing; the keyword switches emission on. Green at
    // strength 0.5 is then added to the blue.
    paint->setKeyword("_EMISSION", true);
    paint->setFloat("_EmissionStrength", 0.5f);
    EXPECT_TRUE(shows(top, {0, 0.5f, 1}));
    paint->emitsOnlyAtNight = true;
    EXPECT_TRUE(shows(top, kBlue));
    look.night = 1;
    // Half filled, the card remains at x 1 and is gone at x -1, where the background shows.
    paint->setFloat("_FillAmount", 0.5f);
    EXPECT_TRUE(shows(top, {0, 0.5f, 1}));
    EXPECT_TRUE(shows({-1, 2, 10}, kBlack));
}

TEST_F(PictureTest, SeeThroughSurfacesBlendFromBackToFront) {
    paint->blend = Material::Blend::Transparent;
    // The nearer card is created first, so drawing in order of creation would not mix red over
    // blue.
    Model& front = card({0, 0, 5}, kRed.withAlpha(0.5f));
    card({0, 0, 10}, kBlue);
    EXPECT_TRUE(shows(kForward, {0.5f, 0, 0.5f}));
    // Additive keeps all of the blue behind and adds half the red. Only the front card changes, as
    // it gets a material of its own.
    front.ownMaterial()->blend = Material::Blend::Additive;
    EXPECT_TRUE(shows(kForward, {0.5f, 0, 1}));
}

TEST_F(PictureTest, WhatHidesTheSubjectIsCutAwayButNotTheSubjectOrWhatItStandsOn) {
    Model& between = card({0, 0, 10}, kRed, 8);
    card({0, 0, 30}, kBlue, 12);
    Object& subject = world.create("Subject", {0, -1.5f, 14});
    // Not yet part of the subject, so it is an obstacle like the red card: below, blue shows
    // through both.
    const Model& body = card({0, 0, 13}, kGreen);
    EXPECT_TRUE(shows(kForward, kRed));
    camera.subject = subject;
    // The hole aims at the subject's position plus this offset, (0, 0, 14), while its feet stay at
    // y -1.5.
    camera.subjectOffset = kUp * 1.5f;
    camera.subjectRadius = 2;
    EXPECT_TRUE(shows({0, 0.5f, 10}, kBlue));
    EXPECT_TRUE(shows({6.5f, 0, 10}, kRed)) << "beside the line of sight";
    EXPECT_TRUE(shows({0, -1.8f, 10}, kRed)) << "below its feet";
    EXPECT_THAT(hidersOf(camera), testing::IsEmpty());
    card({4, 0, 6}, kWhite, 0.3f);
    EXPECT_TRUE(shows({4, 0, 6}, kWhite)) << "aside, nearer the lens";
    camera.holeWidening = Camera::kCloseFollowWidening;
    // The line of sight through the white card goes on to x 6.67 at z 10, where the red card is
    // still solid.
    EXPECT_TRUE(shows({4, 0, 6}, kRed)) << "in the widened hole";

    // As a child of the subject the green card is no longer cut, while the red one before it still
    // is.
    body.object().setParent(&subject);
    EXPECT_TRUE(shows(kForward, kGreen)) << "its own body";
    between.ownMaterial()->cutAway = false;
    EXPECT_TRUE(shows({0, 0.5f, 10}, kRed));
    // What may not be cut away is reported as a hider instead; before, the list was empty because
    // everything in the way could be opened.
    EXPECT_THAT(hidersOf(camera), testing::ElementsAre(&between));
}

// Compares the quick question whether a box touches the hole with a search for thinned points
// inside that box. The quick answer may say yes too often but must not say no where a point thins,
// or a model would be drawn without its hole.
TEST_F(PictureTest, OnlyWhatHasAThinnedPointIsDrawnWithHoles) {
    Object& subject = world.create("Subject", {3, -1, 14});
    camera.object().setPosition({0, 2, 0});
    camera.subject = subject;
    camera.subjectOffset = kUp;
    camera.subjectRadius = 2;
    for (const float widening : {0.0f, Camera::kCloseFollowWidening}) {
        camera.holeWidening = widening;
        const CutAway cut(camera);
        // Seeded anew in the loop, so both widenings meet the same 400 boxes.
        Random random(7);
        int touched = 0, passedOver = 0;
        for (int box = 0; box < 400; ++box) {
            const Vec3 centre(random.range(-8, 12), random.range(-4, 6), random.range(-4, 24));
            const Vec3 halfSize(random.range(0.1f, 3), random.range(0.1f, 3), random.range(0.1f, 3));
            bool thinned = false;
            constexpr int kSteps = 8;
            // Samples 9 points along each axis, from one face of the box to the opposite one, and
            // stops at the first thinned point.
            for (int i = 0; i <= kSteps && !thinned; ++i)
                for (int j = 0; j <= kSteps && !thinned; ++j)
                    for (int k = 0; k <= kSteps && !thinned; ++k)
                        thinned = cut.solidAt(centre + halfSize * (Vec3(i, j, k) * (2.0f / kSteps) - 1.0f)) < 1;
            // Near the lens everything thins, in the way or not.
            const bool touches = cut.touches(centre, halfSize) || cut.nearsLens(centre, halfSize);
            EXPECT_TRUE(touches || !thinned)
                << "widening " << widening << ", a box at " << centre.x << ", " << centre.y << ", " << centre.z;
            touched += touches;
            passedOver += !touches;
        }
        // Both answers have to occur often; otherwise a test that always says yes would pass.
        EXPECT_GT(touched, 40);
        EXPECT_GT(passedOver, 40);
        // The top of the box is at y -1.1 and the feet are at y -1.
        EXPECT_FALSE(cut.touches({3, -2, 10}, {2, 0.9f, 2})) << "wholly below its feet";
        EXPECT_FALSE(cut.touches({3, 0, 13.9f}, {0.2f, 2, 0.1f})) << "just before it";
    }
    // Close to the lens, a wider hole reaches further aside.
    const Vec3 besideTheLens(-5, 2, 1), small(0.3f);
    camera.holeWidening = 0;
    EXPECT_FALSE(CutAway(camera).touches(besideTheLens, small));
    camera.holeWidening = Camera::kCloseFollowWidening;
    EXPECT_TRUE(CutAway(camera).touches(besideTheLens, small));
}

TEST_F(PictureTest, ATargetShowsItsCameraUprightInTheSameFrame) {
    Model& far = card({0, 0, -50}, kWhite, 5);
    far.ownMaterial()->texture = flag();
    Camera& second = world.create("Second", {0, 0, -60}).add<Camera>();
    second.orthographic = true;
    // By depth this camera comes after the main one, yet its target has to be ready when the main
    // camera draws the card that shows it.
    second.depth = 5;
    second.target = Texture::target(32, 32);
    card({0, 0, 10}, kWhite, 4).ownMaterial()->texture = second.target;
    // It sees as far as z -40, so it does not draw the card at z 10 that carries its own target.
    second.farClip = 20;
    EXPECT_TRUE(shows({0, 2, 10}, kRed));
    EXPECT_TRUE(shows({0, -2, 10}, kBlue));
}

TEST_F(PictureTest, QualityChangesTexturesAndEdges) {
    Bitmap stripes(256, 256, kWhite);
    for (int x = 0; x < 256; x += 4) stripes.rectangle({float(x), 0, 2, 256}, kBlack);
    paint->texture = stripes.toTexture();
    // The card is 8 wide and shows 256 / 32 = 8 texels, one per unit. At x -1 that is 3 from the
    // left edge, in the middle of the white columns 2 and 3.
    paint->uvScale = Vec2(1.0f / 32);
    Model& model = card({0, 0, 10}, kWhite, 4);
    EXPECT_TRUE(shows({-1, 0, 10}, kWhite));
    // Without its two finest levels the texture blends 4 pixels into one, two black and two white.
    renderer.quality.textureMipLimit = 2;
    EXPECT_TRUE(shows({-1, 0, 10}, kWhite.shaded(0.5f)));

    paint->texture = nullptr;
    // Slanted edges cross pixels partway; upright ones might line up with the grid and give no
    // grey even with smoothing.
    model.object().setLocalEuler({0, 0, 20});
    const auto greyPixels = [&] {
        return std::ranges::count_if(takeShot(world).rgba, [](int value) { return value > 20 && value < 235; });
    };
    // A new Quality also clears the mip limit set above.
    renderer.quality = {.antiAliasing = 0, .antiAliasingInSoftware = true};
    EXPECT_EQ(greyPixels(), 0);
    renderer.quality.antiAliasing = 8;
    EXPECT_GT(greyPixels(), 100);
}

TEST_F(PictureTest, WithTheSceneHeldBackTheScreenShowsTheBackgroundOfItsFirstCamera) {
    const Vec3 place{0, 0, 10};
    card(place, kRed);
    camera.backgroundColor = kBlue;
    Camera& behind = world.create("Behind").add<Camera>();
    behind.depth = -1;
    behind.background = Camera::Background::Sky;
    look.fogColor = kGreen;
    heldBack = HeldBack::Scene;
    // The camera of lower depth comes first. It looks at the horizon, where its sky has the fog
    // colour.
    EXPECT_TRUE(shows(place, kGreen));
    behind.depth = 1;
    EXPECT_TRUE(shows(place, kBlue));
    heldBack = HeldBack::FasterPrograms;
    EXPECT_TRUE(shows(place, kRed));
    // A failed EXPECT does not end the test, so this reset is reached all the same.
    heldBack = HeldBack::Nothing;
}

TEST_F(PictureTest, FarAwayATextureOfAnyShapeShowsTheMeanOfItsPixels) {
    // Red and blue columns a pixel wide: what is left of them far away is purple.
    const Vec3 far{0, 0, 80};
    Material& material = *card(far, kWhite).ownMaterial();
    // Every width is even, so red and blue columns are equal in number; 37 and 90 are heights that
    // do not halve evenly down to one.
    for (const auto& [width, height] : {std::pair(256, 256), {4, 512}, {64, 37}, {2, 90}}) {
        Bitmap columns(width, height, kBlue);
        for (int x = 0; x < width; x += 2) columns.rectangle({float(x), 0, 1, float(height)}, kRed);
        material.texture = columns.toTexture();
        EXPECT_TRUE(shows(far, {0.5f, 0, 0.5f})) << width << " by " << height;
    }
}

TEST_F(PictureTest, ParticlesAndTrailsAreWhereTheyWouldBeHadEveryFrameBeenDrawn) {
    Object& source = world.create("Source", {-4, 2, 10});
    source.add<Particles>().emitters = {{.sprite = Sprite::Disc,
                                         .burst = 1,
                                         .life = {2},
                                         .direction = kRight,
                                         .cone = {0},
                                         .speed = {6},
                                         .lift = -2,
                                         .colors = {kRed}}};
    Trail& trail = source.add<Trail>();
    trail.startColor = trail.endColor = kGreen;
    trail.seconds = 0.5f;
    // 60 frames make one second, and no picture is taken until they are over.
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        source.moveBy(kUp * -0.1f);
    }
    // From (-4, 2) the particle flies 6 to the right and sinks by 2 * 1 * 1 / 2 = 1; it does not
    // follow its source.
    EXPECT_TRUE(shows({2, 1, 10}, kRed));
    EXPECT_TRUE(shows({-4, -2, 10}, kGreen));
    // The source passed here more than 0.5 seconds ago, so this part of the trail is gone.
    EXPECT_TRUE(shows({-4, 1, 10}, kBlack));
    EXPECT_EQ(draw().drawCalls, 1);
}

TEST_F(PictureTest, AStoppedEffectLivesOutAndThenTakesItsObjectAway) {
    const Ref<Particles> effect = world.create("Smoke").add<Particles>();
    effect->emitters = {{.rate = 20, .life = {1}}};
    effect->destroysObject = true;
    runSeconds(5);
    // At 20 a second and a life of 1 second, births and deaths balance at 20.
    EXPECT_NEAR(effect->particleCount(), 20, 1);
    effect->stop();
    runSeconds(0.5f);
    EXPECT_NEAR(effect->particleCount(), 10, 1);
    runSeconds(0.6f);
    // The last particle is dead after 1.1 seconds, and the Ref turns empty with the object.
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace brontar
