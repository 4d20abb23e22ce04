// The safe zone of free roaming. It shrinks while a countdown runs, and a player outside it slowly loses health.
// Its object lies on its back: the local x and y axes shrink, and z is the height.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace brontar {

class Model;
namespace kit {
class Character;
}

class ZoneTrigger : public Component {
public:
    /// The player is outside.
    static inline bool& isdamage = perRun<bool>(false);

    /// Seconds.
    float shrinkDuration = 30;
    /// Of the two shrinking axes, at the end.
    float targetScaleXZ = 5;
    /// The wall.
    Ref<Model> targetRenderer;
    /// These show while the player is outside.
    Ref<Object> damage_effect, outsidezone, warning_Text;
    std::vector<Ref<Object>> arrow_guide;

    bool damage_player = false;
    /// Seconds gone, and seconds left.
    float timer = 0, zone_timer = 0;

    void DamagePlayer(bool damage);
    /// The damage effect, the marker and the guide arrows.
    void showWayBack(bool on) const;
    void SetTilingY(float y);
    void ResetZone();
    void PauseZoneShrinking() { setEnabled(false); }
    void ResumeZoneShrinking() { setEnabled(true); }
    float GetZoneProgress() const { return clamp01(timer / shrinkDuration); }
    // These do nothing.
    void UpdateMinimapVisualization(float) {}
    void SetMinimapColor(Color) {}
    void SetMinimapTransparency(float) {}

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override { notice(contact.other, false); }
    void onTriggerLeave(const Contact& contact) override { notice(contact.other, true); }

private:
    void notice(const Object& visitor, bool outside);
    void drainHealth() const;
    void showCountdown();
    void UpdateMaterial_tilling();
    void showRemainingEnemies() const;

    MaterialPtr targetMaterial;
    Ref<kit::Character> vthirdPersonController;
    Vec3 startScale = kOne;
    /// The time-out has been reported.
    bool TC = false;
    /// The tiling's own clocks, which a reset leaves alone.
    float elapsed = 0, tim = 0, lastUpdateTime = 0;
};

} // namespace brontar
