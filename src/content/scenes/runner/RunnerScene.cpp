/*
 * Assembles the runner's scene for the level that Globalscript holds. PlayerScale, made with the
 * runner, is the hub: the paths, level objects, controls and cameras are each stored in it as they
 * are built, so the runner comes first. The plan then fills the chosen path and level object, and
 * the path's end places the rival's finish. Screens come before cameras, because the cameras take
 * over the slider that the screens create.
 */
#include "content/scenes/runner/RunnerScene.h"

#include "content/art/Pickups.h"
#include "content/art/Portraits.h"
#include "content/scenes/loading/LoadingScreen.h"
#include "content/scenes/runner/Course.h"
#include "content/scenes/runner/Measures.h"
#include "content/scenes/runner/Screens.h"
#include "content/scenes/runner/Track.h"
#include "content/scenes/smash/Destructibles.h"
#include "content/scenes/smash/Monster.h"
#include "content/services/SceneAds.h"
#include "content/sounds/Banks.h"
#include "frame/Globalscript.h"
#include "frame/Layers.h"
#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/kit/SplineFollower.h"
#include "platform/kit/VirtualCamera.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/CameraKick.h"
#include "platform/render/Environment.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Slider.h"
#include "smash/citysmash/MovetoPlayer.h"
#include "smash/growing/AI_Enemy.h"
#include "smash/growing/CameraSettings.h"
#include "smash/growing/PlayerScale.h"
#include "smash/selection/CharacterStats.h"
#include "smash/selection/SelectPlayer.h"

namespace brontar::runner {
namespace {

/// Keeps the shadows, the clipping and the cut-away in proportion as the monster grows.
class Focus : public Component {
    // Runs after the frame, so it reads the scale the monster ended up with. It needs a Camera
    // with a subject on the same object, which addCamera provides. At scale 10 the monster is 1.6
    // high, with near clipping at 0.48 and shadows to about 77; at 450 it is 72 high, with 4 and
    // about 372.
    void onAfterFrame() override {
        Camera& camera = *object().get<Camera>();
        const float height = camera.subject->localScale().y * kHeightPerSize;
        camera.subjectOffset = kUp * height * 0.55f;
        camera.subjectRadius = height * 0.6f;
        camera.nearClip = 0.4f + height / 20;
        Environment::current(world())->look.shadowDistance = 70 + 4.2f * height;
    }
};

// A recipe rather than a coin: the function runs for the root of each one made. The trigger's
// radius of 12 reaches well beyond the coin itself.
Template coinPickup() {
    return {"Coin", [](Object& root) {
                root.setLayer(layers::kMonsterSensors);
                art::placePickup(root, art::Pickup::Coin, {}, 2.5f);
                root.add<Collider>(Shape::sphere(12)).setTrigger(true);
                root.add<MovetoPlayer>();
            }};
}

PlayerScale& addRunner(Scene& scene) {
    Object& holder = scene.create("Runner");
    const smash::Monster monster = smash::addMonster(holder, {}, kHeightPerSize);
    // Units a second, by the bought speed level. The rival does 25.
    holder.getInChildren<SelectPlayer>()->speedvalues = {40, 41, 42, 43, 44, 45};
    monster.controller.RadiationBonus = coinPickup();
    Object& player = monster.controller.object();
    monster.body.root->parent()->setSiblingIndex(0);
    kit::SplineFollower& follower = player.add<kit::SplineFollower>();
    // Stops the monster's centre 4 units short of the road's edge, at 10.
    follower.halfWidth = kRoadHalfWidth - 4;
    follower.straightening = 4;

    PlayerScale& level = player.add<PlayerScale>();
    level.Player = player;
    level.PlayerMesh = monster.body.root;
    level.playeranimator = player.get<Animator>();
    // Most of the growth comes early: halfway along, the curve is already at 0.75.
    level.curve = {{0, 0}, {0.5f, 0.75f, Ease::OutQuad}, {1, 1, Ease::Linear}};
    player.setLocalScale(level.minScale);
    return level;
}

AI_Enemy& addRival(Scene& scene, int levelNumber, float startZ, float endZ) {
    constexpr float kHeightAtSizeOne = 3, kSizeAtStart = 5;
    const Vec3 start{kRivalLaneX, 0, startZ};
    Object& runner = scene.create("Rival", start);
    runner.add<Collider>(Shape::standingBox({2, 4, 2}));
    runner.add<Body>().kinematic = true;

    // The offset from the player's monster runs from 1 to one less than the count, so the rival is
    // never the same monster. With five monsters and number 3 chosen, levels 1 to 4 give 4, 0, 1
    // and 2, and level 5 begins again at 4. There must be at least two monsters, or the inner
    // remainder divides by zero.
    const int kind =
        (selectedCharacter(scene.world().use<Preferences>()) + 1 + (levelNumber - 1) % (kMonsterCount - 1)) %
        kMonsterCount;
    Object& body = runner.create("AIEnemy");
    body.add<Animator>(art::showMonsterGraph(kind), art::buildMonster(body, kind, kHeightAtSizeOne).root)
        .setEnabled(false);
    body.setLocalScale(kSizeAtStart);

    AI_Enemy& rival = runner.add<AI_Enemy>();
    rival.AIEnemy = body;
    rival.StartPosition = scene.create("StartPosition", start);
    rival.endPosition = scene.create("endPosition", {kRivalLaneX, 0, endZ});
    return rival;
}

/// `small` and `big` are its local places at the two ends of the slider, from where it looks over the monster's head.
Camera& addCamera(Object& rig, const char* name, SizeView& view, Object& monster, Vec3 small, Vec3 big) {
    view.posSmall = small;
    view.posBig = big;
    // The cameras look at points on the monster's centre line, 2.16 high at the small end and
    // 70.56 at the big one.
    view.rotSmall = facing(Vec3{0, kSmallestHeight * 1.35f, 0} - small);
    view.rotBig = facing(Vec3{0, kLargestHeight * 0.98f, 0} - big);
    // Starts at the small end, which is also where the field of view below is taken.
    Object& mount = rig.create(name).setLocalPose({view.posSmall, view.rotSmall});
    mount.tag = kMainCameraTag;
    mount.add<Focus>();
    Camera& camera = mount.add<Camera>();
    camera.fieldOfView = SizeView::fieldOfViewAt(0);
    camera.farClip = kReach;
    camera.subject = monster;
    view.maincam = camera;
    return camera;
}

void addCameras(Scene& scene, PlayerScale& level) {
    level.VirtualCamera = scene.create("CameraRig").add<kit::VirtualCamera>();
    level.VirtualCamera->target = level.Player;
    level.ofsetz = 0.4f;
    level.tiltbig = 1;
    // Both cameras hang under this object, between them and the rig, so one kick serves whichever
    // is in use and does not disturb the rig's following.
    Object& shake = level.VirtualCamera->object().create("Shake");
    shake.add<CameraKick>().degrees = 0.8f;
    addCamera(shake, "Main Camera", level, *level.Player, {0, 3.4f, -4.6f}, {0, 178, -168});

    // Every fifth level is seen over the monster's right shoulder, with the rival in the picture.
    CameraSettings& aside = shake.add<CameraSettings>();
    aside.ScaleSlider = level.ScaleSlider;
    level.level5camera = addCamera(shake, "Level5Camera", aside, *level.Player, {1.2f, 3, -4.2f}, {56, 160, -176});
    // Added to the actions that addControls has set. Assigning here would cut the slider off from
    // the monster and from the second slider.
    level.ScaleSlider->onChanged.add(action<&CameraSettings::OnSlidervaluechange>(aside));
}

/// Every level has its object, but a scene is loaded for one level only, so only that one is filled.
Object& addLevels(Scene& scene, PlayerScale& level, int number) {
    Object& levels = scene.create("Levels");
    for (int each = 1; each <= kRunnerLevelCount; ++each) {
        level.Levels.emplace_back(levels.create("Level" + toText(each)));
        // Every level starts inactive, the filled one included.
        level.Levels.back()->setActive(false);
    }
    // Numbers count from 1 and children from 0. This holds only while "Levels" has no other
    // children before them.
    return levels.child(number - 1);
}

} // namespace

void buildScene(Scene& scene) {
    services::addGameplayAds(scene);
    World& world = scene.world();
    // Clamped so that a stored number outside the table still gives a level: 0 becomes 1.
    const LevelPlan plan =
        readLevel(world.use<Folders>().assets, std::clamp(Globalscript::currentlevelScale, 1, kRunnerLevelCount));
    smash::separateLayers(world);
    AudioClipManager& bank = sounds::addBank(scene, sounds::kRunnerMusic);
    loading::addLoadingScreen(scene);
    addSeaAndSky(scene, plan);

    PlayerScale& level = addRunner(scene);
    // All the paths are made, since they are looked up by index, but only the one for this level
    // gets a track.
    for (int index = 0; index < PlayerScale::kPathCount; ++index) level.levelspline.emplace_back(addPath(scene, index));
    SplinePath& path = *level.levelspline.at(std::size_t(PlayerScale::pathOfLevel(plan.number)));
    addTrack(path, plan);
    Object& scenery = addLevels(scene, level, plan.number);
    addCourse(scenery, path, plan);

    // The rival runs straight along z while the road may bend, so its finish is set by where the
    // road ends and not by the road's length.
    const float finishZ = path.poseAt(plan.length).position.z;
    addRivalLane(scene, finishZ);
    addRivalCourse(scenery, plan.rivalLead, finishZ);
    addRival(scene, plan.number, plan.rivalLead, finishZ);
    addScreens(scene, level, bank);
    // The controls show the face of the monster that runs.
    art::addPortraitStudio(scene.create("Portraits"), selectedCharacter(level.prefs()));
    addCameras(scene, level);
}

} // namespace brontar::runner
