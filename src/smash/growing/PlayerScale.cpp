/*
 * Controls a runner level from load to exit. Waking restores the saved slider value and publishes
 * the instance that other components reach. Starting freezes the clock, shows the level, applies
 * the saved size and picks a path; the level then waits for `ResetTime`. While it runs, slider
 * changes resize the monster and move the cameras. Touching the finish starts the reward sequence,
 * while a restart reloads the scene. Flags keep these endings from overlapping.
 */
#include "smash/growing/PlayerScale.h"

#include "ADstuff/AdIDs.h"
#include "ADstuff/Ads.h"
#include "frame/AudioClipManager.h"
#include "frame/Globalscript.h"
#include "frame/LoadingManager.h"
#include "frame/SharedKeys.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SplinePath.h"
#include "platform/animation/Tweens.h"
#include "platform/kit/SplineFollower.h"
#include "platform/kit/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "smash/citysmash/ItemEffectHook.h"
#include "smash/monster/MonsterMotions.h"

namespace brontar {
namespace {

constexpr const char* kSliderKey = "slidervalue";
constexpr const char* kRateUsShownKey = "notiShow";
constexpr int kRateUsAtLevel = 4;
constexpr int kOtherCameraEvery = 5;
constexpr float kGrowSeconds = 0.25f;
constexpr int kLeastReward = 100, kMostReward = 199;

/// The point that turns and stretches evenly from one to the other, as seen from the origin.
Vec3 blendAround(Vec3 from, Vec3 to, float t) {
    // Swings along an arc instead of cutting across it. Halfway from (0, 0, 10) to (10, 0, 0) the
    // result is still 10 from the origin, where a straight blend would come within about 7.1.
    // `from` needs a length, since its direction is what gets turned.
    return blend(kNoRotation, rotationBetween(from, to), t) * normalized(from) * blend(length(from), length(to), t);
}

} // namespace

void leaveRunnerForMenu(World& world) {
    // The runner stops the clock while it waits for its start, so the clock is set going again
    // before the menu loads.
    world.clock().setTimeScale(1);
    Globalscript::Fromotherscene = true;
    world.scenes().loadAsync("MainScene");
}

int PlayerScale::pathOfLevel(int level) {
    switch (level) {
    case 3: return 1;
    case 5:
    case 10: return 2;
    case 7: return 3;
    case 9: return 4;
    // Levels without a path of their own share path 0. Results must stay below `kPathCount` and
    // within `levelspline`, which `choosePath` indexes with `at`.
    default: return 0;
    }
}

void PlayerScale::onWake() {
    SText->setText(toText(prefs().getInt(kScaleScoreKey)));
    world().screen().setOrientation(Orientation::Portrait);
    instance = this;
    current = this;
    AudioClipManager::obeyMuteFlag(AudioClipManager::Side::Runner, *this, SoundMuted);
    // The slider must hold the saved value before `onStart`, because `frameForSetting` reads the
    // slider and not `slidervalue`.
    slidervalue = prefs().getFloat(kSliderKey);
    ScaleSlider->setValue(slidervalue);
}

void PlayerScale::onStart() {
    finished = false;
    // `applyStoredSize` and `applySizeSoon` both work from these two offsets, so they are filled
    // before either is used.
    minoffset = {ofsetx, ofsety, ofsetz};
    maxoffset = kZero;
    // Levels 5, 10 and so on use the other camera; exactly one of the two is on.
    const bool otherCamera = Globalscript::currentlevelScale % kOtherCameraEvery == 0;
    level5camera->object().setActive(otherCamera);
    maincam->object().setActive(!otherCamera);

    // Holds the level still until `ResetTime` is called.
    clock().setTimeScale(0);
    Level->setText("Level " + toText(Globalscript::currentlevelScale));
    logInfo("level Scale start");
    showLevel();
    applyStoredSize();
    choosePath();
}

void PlayerScale::showLevel() {
    // Set before the rest, as `report` puts this number in its event name and `choosePath` picks
    // the path by it. Levels count from 1 and `Levels` from 0.
    Current_Level = Globalscript::currentlevelScale;
    if (Current_Level >= 1 && Current_Level <= int(Levels.size()))
        Levels[std::size_t(Current_Level - 1)]->setActive(true);
    PlayerMesh->setActive(true);
    Loadingblack->setActive(false);
    report("QRN4_ScaleM_GP_", "TROM4_ScaleM_GP_");
}

void PlayerScale::applyStoredSize() {
    const float stored = clamp01(slidervalue);
    // Set at once, without the tween that slider changes use. With the default limits a stored 0.5
    // gives a size of 230.
    Player->setLocalScale(sizeAt(stored));
    frameForSetting();
    VirtualCamera->minFieldOfView = blend(minfov, maxfov, stored);
    // Equals the blend in `applySizeSoon`, since `maxoffset` is zero: a stored 0.25 leaves three
    // quarters of the offset.
    VirtualCamera->cameraOffset = minoffset * (1 - stored);
    VirtualCamera->tilt = blend(tilt, tiltbig, stored);
    VirtualCamera->pan = pan * (1 - stored);
}

void PlayerScale::choosePath() {
    const Ref<SplinePath> chosen = levelspline.at(std::size_t(pathOfLevel(Current_Level)));
    object().get<kit::SplineFollower>()->path = chosen;
    // All paths go off first, so only the chosen one stays active whatever the scene had switched
    // on.
    for (const auto& path : levelspline) path->object().setActive(false);
    chosen->object().setActive(true);
}

Routine PlayerScale::applySizeSoon() {
    co_await waitSeconds(0.01f);
    // Read after the wait, so several quick changes all settle on the slider's latest value.
    const float t = setting();
    maincam->fieldOfView = fieldOfViewAt(t);
    maincam->object().setLocalPose({blendAround(posSmall, posBig, t), blend(rotSmall, rotBig, t)});
    VirtualCamera->cameraOffset = blend(minoffset, maxoffset, t);
    use<Tweens>().scale(*Player, sizeAt(t), kGrowSeconds);
    playeranimator->setFloat("Blend", smoothStep(curve.at(ScaleSlider->value())));
}

// Adds to the global count, not to this class's own `currentscore`, which belongs to the cash
// label.
void PlayerScale::AddCurrentLevelScore(float score) { Globalscript::currentscore += score; }

void PlayerScale::onContactEnter(const Contact& contact) {
    // A finish counts once, and not at all once a restart has begun.
    if (finished || restarting_ || !contact.other.hasTag(kFinishTag)) return;
    playeranimator->setBool(motions::kLevelComplete, true);
    // The finish object must have a second child carrying an `Animator`, with a child of its own
    // to switch on.
    Object& celebration = contact.other.child(1);
    celebration.get<Animator>()->setEnabled(true);
    celebration.child(0).setActive(true);
    Player->child(0).setLocalEuler({0, 180, 0});
    ItemEffectHook::Instance->generateeffect();
    ScaleSlider->interactable = scaleslider2->interactable = false;
    run<&PlayerScale::NextLevel>();
    logInfo("Finish ho gya");
    finished = true;
}

Routine PlayerScale::NextLevel() {
    cancelCalls();
    // Counted before the first wait, so leaving during the sequence does not lose the unlock.
    const int unlocked = prefs().addInt(keys::kUnlockLevelScale, 1, 1);
    // The waits here run in real time, so the sequence does not depend on the clock's scale.
    co_await waitRealSeconds(1);

    slidervalue = ScaleSlider->value();
    prefs().setFloat(kSliderKey, slidervalue);
    // The add returns the whole stored total. As `currentscore` starts at 0, 300 in store and a
    // reward of 150 make the label show 450.
    currentscore += float(prefs().addInt(kScaleScoreKey, random().between(kLeastReward, kMostReward)));
    SText->setText(toText(currentscore));
    co_await waitRealSeconds(2.5f);

    Interstitial->setActive(true);
    co_await waitRealSeconds(2);

    ads::askForRunnerBreak();
    Interstitial->setActive(false);
    FadeImg->setActive(true);
    // Comes up when the unlock counter reaches 4, and the stored flag keeps it from coming up
    // again.
    if (unlocked == kRateUsAtLevel && prefs().getInt(kRateUsShownKey) == 0) {
        rateUsPanel->setActive(true);
        prefs().setInt(kRateUsShownKey, 1);
    }
    co_await waitRealSeconds(0.2f);

    CompleteTxt->setActive(true);
    PlayerMesh->setActive(false);
    report("QRN4_ScaleM_LC_", "TROM4_ScaleM_LC_");
}

void PlayerScale::RestartLevel() {
    // Set before the routine's waits, so that touching the finish or going back to mode selection
    // is ignored in the meantime.
    restarting_ = true;
    run<&PlayerScale::RestartLevelCoroutine>();
}

Routine PlayerScale::RestartLevelCoroutine() {
    TryAgain->setActive(true);
    co_await waitRealSeconds(1);
    TryAgain->setActive(false);
    FadeImg->setActive(true);
    co_await waitRealSeconds(0.5f);
    clock().setTimeScale(1);
    HideAllLevels();
    FadeImg->setActive(false);
    report("QRN4_ScaleM_LF_", "TROM4_ScaleM_LF_");
    scenes().loadAsync(scenes().current().name());
}

void PlayerScale::report(const char* event, const char* logLine) {
    // With the flag off, neither the event nor the log line goes out. Level 3 sends its number at
    // the end, as in `QRN4_ScaleM_GP_3`.
    if (!AdIDs::Check_Firebase) return;
    ads::sendEvent(world(), event + toText(Current_Level));
    logInfo(logLine);
}

void PlayerScale::HideAllLevels() {
    for (const auto& level : Levels) level->setActive(false);
}

void PlayerScale::bookCash() {
    Globalscript::Score += Globalscript::currentscore;
    prefs().addInt(keys::kScore, prefs().getInt(kScaleScoreKey));
}

void PlayerScale::NextButton() {
    // Shared with `BacktoModeselection`, so whichever exit comes first books the cash and the
    // other does nothing.
    if (std::exchange(leaving_, true)) return;
    bookCash();
    HideAllLevels();
    // The last level has no successor, so it leads to the menu; any other reloads this scene with
    // the level number raised.
    if (Globalscript::currentlevelScale == kRunnerLevelCount) {
        prefs().setInt(keys::kFirstTime, 1);
        prefs().setInt(keys::kUnlockLevelScale, kRunnerLevelCount - 1);
        clock().setTimeScale(1);
        scenes().load("MainScene");
        Globalscript::Fromotherscene = true;
    } else {
        ++Globalscript::currentlevelScale;
        scenes().load(scenes().current().name());
    }
}

void PlayerScale::BacktoModeselection() {
    if (restarting_ || std::exchange(leaving_, true)) return;
    Globalscript::Fromotherscene = true;
    bookCash();
    HideAllLevels();
    prefs().setInt(keys::kFirstTime, 1);
    SelectMode(kCitySmashMode);
    world().screen().setOrientation(Orientation::Automatic);
    run(LoadingManager::Instance(world()).LoadYourAsyncScene("Brontar_GamePlay", LoadingManager::kBreakAd));
}

void PlayerScale::SelectMode(int modeIndex) { prefs().setInt(keys::kScaleMode, modeIndex); }

} // namespace brontar
