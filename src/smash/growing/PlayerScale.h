// The level controller of the growing-monster runner. It sits on the monster, sizes it by the slider, and runs the
// level from its waiting start to the finish or the restart.
#pragma once

#include "platform/animation/Ease.h"
#include "platform/ui/Declarations.h"
#include "smash/growing/SizeView.h"
#include "smash/monster/Hosts.h"

namespace brontar {

class Animator;
class SplinePath;
namespace kit {
class VirtualCamera;
}

inline constexpr const char* kFinishTag = "LevelComplete";
/// The runner's own cash. It is never reset.
inline constexpr const char* kScaleScoreKey = "ScaleScore";

/// Back to the menu's mode selection.
void leaveRunnerForMenu(World& world);

class PlayerScale : public RunnerHost, public SizeView {
public:
    static inline Ref<PlayerScale> instance;
    static constexpr int kPathCount = 5;
    static int pathOfLevel(int level);

    Ref<Object> Player;
    /// The visible body.
    Ref<Object> PlayerMesh;
    Ref<Animator> playeranimator;
    /// Locked together with the size slider.
    Ref<ui::Slider> scaleslider2;
    float minScale = 10, maxScale = 450;
    /// Carried over from the last level.
    float slidervalue = 0;
    /// From the slider's value to the animation's blend.
    Curve<float> curve;

    /// Of every fifth level.
    Ref<Camera> level5camera;
    Ref<kit::VirtualCamera> VirtualCamera;
    /// The rig's least field of view, at the smallest and at the largest size.
    float minfov = 60, maxfov = 50;
    /// The rig's offset and pan at the smallest size; both are 0 at the largest.
    float ofsetx = 0, ofsety = 0, ofsetz = 0, pan = 0;
    float tilt = 0, tiltbig = 0;
    Vec3 minoffset = kZero, maxoffset = kZero;

    std::vector<Ref<SplinePath>> levelspline;
    std::vector<Ref<Object>> Levels;
    int Current_Level = 0;

    /// The cash label, and the number it shows after a reward.
    Ref<ui::Text> SText;
    float currentscore = 0;
    Ref<ui::Text> Level;
    Ref<Object> Loadingblack, Interstitial, FadeImg, rateUsPanel, CompleteTxt, TryAgain;

    bool finished = false;
    bool SoundMuted = false;

    /// Starts the level.
    void ResetTime() { clock().setTimeScale(1); }
    void OnSliderValueChanged() { run(applySizeSoon()); }
    static void AddCurrentLevelScore(float score);
    void RestartLevel();
    void HideAllLevels();
    void NextButton();
    void homebtnclick() { leaveRunnerForMenu(world()); }
    void BacktoModeselection();
    void SelectMode(int modeIndex);

    /// The monster's size at a slider value.
    float sizeAt(float setting) const { return blend(minScale, maxScale, setting); }
    Object& runnerMonster() const override { return *Player; }
    float sizeSetting() const override { return setting(); }
    void addLevelScore(float score) override { AddCurrentLevelScore(score); }

    void onWake() override;
    void onStart() override;
    void onContactEnter(const Contact& contact) override;

private:
    void showLevel();
    void applyStoredSize();
    void choosePath();
    Routine applySizeSoon();
    Routine NextLevel();
    Routine RestartLevelCoroutine();
    void report(const char* event, const char* logLine);
    void bookCash();

    bool restarting_ = false, leaving_ = false;
};

} // namespace brontar
