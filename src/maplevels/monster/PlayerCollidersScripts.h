// What the monster does to what it touches, and on demand: attacks, rage and fire breath. It also keeps its health.
#pragma once

#include "maplevels/ui/Fwd.h"
#include "platform/scene/Component.h"

namespace brontar {
class Animator;
}

namespace brontar::maplevels {

class BuildingsController;
class FireBreaths;
class PlayerCharactersControl;
class SoundsManager;
class UIIngamesControllers;

class PlayerCollidersScripts : public Component {
public:
    static inline Ref<PlayerCollidersScripts> instance;
    static constexpr float kFireBreathSeconds = 4.5f;

    Ref<UIIngamesControllers> uiController;
    /// The monster starts within five units of it, along x.
    Ref<Object> spawnPoint;
    /// What wrecked things leave behind.
    Template radiationBonusPrefab, rageBonusPrefab, fireBreathBonusPrefab;
    Ref<maplevels::FireBreaths> fireBreath;
    /// Where enemy guns aim.
    Ref<Object> targetDummy;

    /// Seconds left of each. The fire breath's are counted down by `FirebreathEmissions`.
    float rageTime = 0, firebreathTime = 0;
    float hpAmount = 0, hpMax = 0;
    int m_Score = 0;
    /// The buildings under attack.
    std::vector<Ref<BuildingsController>> m_collidedWith;

    /// The level ends when the health runs out.
    void DoDamage(float damageValue);
    void AddHealth(float healthValue);
    /// With no charge left it refills the charges instead.
    void GoRage();
    void FireBreaths();
    void FireBreathsStop();
    void HandleRageCollision(Ref<BuildingsController> building);
    /// The blow lands after `delay` real seconds.
    void DelayAttackFinish(int attack, float delay);

    void UpdateHP();
    void UpdateCoins();
    void UpdateScore();
    void UpdateRageButton();
    void UpdateFirebreathButton();
    /// Has the coins and the charges shown afresh in the next frame.
    void OnRewardedVideoFinished();
    void AgainRun();
    void PlayFootstepSounds();

    void onWake() override { instance = this; }
    void onStart() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    void onContactLeave(const Contact& contact) override;

private:
    void attack(Ref<BuildingsController> building);
    void ApplyRandomAttackType(Ref<BuildingsController> building);
    Routine finishAttackAfter(float seconds);
    void OnAttackFinish();
    /// For an attack that ends with its buildings down, which never report that their contact has ended.
    void stopAttacking();
    void advanceRage();
    void RageReward();
    Routine refillRage();
    void RefreshFirebreathForce();
    void addScore(int points);
    void allowPowers(bool allowed);
    void showCounts();

    Ref<ui::Button> rageButton, firebreathButton;
    Ref<ui::Text> coinsText, scoreText;
    Ref<SoundsManager> soundManager;
    Ref<Animator> m_Animator;
    Ref<PlayerCharactersControl> mover_;
    bool m_IsAttacking = false;
    bool updateUIOnceFlag = false;
};

} // namespace brontar::maplevels
