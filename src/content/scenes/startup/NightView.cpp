#include "content/art/Buildings.h"
#include "content/art/Looks.h"
#include "content/art/Monsters.h"
#include "content/art/Streets.h"
#include "content/scenes/startup/StartupScene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tweens.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

namespace brontar::startup {
namespace {

using namespace art;

// In metres. The monster stands on the origin; the camera is so low that the ground stays out of view.
constexpr float kMonsterHeight = 40;
constexpr float kViewReach = 480;
constexpr Vec3 kFirstEye{-10, 4, -66}, kLastEye{-10, 5, -56}, kLookingAt{-19, 31, 0};
constexpr float kApproachSeconds = 14;

/// Few kinds, so that the first frame comes soon.
void addSkyline(Object& city) {
    constexpr int kRows = 3, kHalfRow = 8;
    constexpr float kFirstRow = 50, kRowGap = 42, kLotGap = 27;
    constexpr BuildingKind kKinds[kRows]{BuildingKind::Office, BuildingKind::Tower, BuildingKind::Tower};
    Random random(2);
    for (int row = 0; row < kRows; ++row)
        for (int lot = -kHalfRow; lot <= kHalfRow; ++lot) {
            const Vec3 spot{(float(lot - 1) + 0.4f * float(row)) * kLotGap, 0, kFirstRow + float(row) * kRowGap};
            const BuildingArt& building = buildingArt(kKinds[row], random.below(3));
            placeBuilding(city, building, {spot, kNoRotation}, random.range(0.85f, 1.1f) + 0.1f * float(row));
        }
}

/// Moonlight from the front, so that the monster stands out against the lit windows.
Look look() {
    Look night = nightLook(kViewReach);
    night.sunDirection = normalize(Vec3{0.55f, -0.35f, 0.75f});
    night.sunColor = {0.66f, 0.56f, 0.42f};
    night.shadowDistance = 0;
    return night;
}

} // namespace

void addNightView(Scene& scene) {
    scene.create("Environment").add<Environment>(look());
    addSkyline(scene.create("City"));

    Object& stand = scene.create("SplashMonster").setLocalEuler({0, 208, 0});
    stand.add<Animator>(showMonsterGraph(0), buildMonster(stand, 0, kMonsterHeight).root);

    Object& eye = scene.create("Main Camera", kFirstEye).setLocalRotation(facing(kLookingAt - kFirstEye));
    eye.tag = kMainCameraTag;
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 44;
    camera.nearClip = 2;
    camera.farClip = kViewReach;
    const auto approach = [&eye](float share) { eye.setLocalPosition(blend(kFirstEye, kLastEye, share)); };
    scene.world().use<Tweens>().value(eye, 0, 1, kApproachSeconds, approach).ease(Ease::InOutSine);
}

} // namespace brontar::startup
