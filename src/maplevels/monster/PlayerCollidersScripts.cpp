/*
 * Keeps the monster's health, score, attacks and two powers, and shows them. Contacts with
 * buildings fill `m_collidedWith`; while it attacks, the monster stands still, each finished blow
 * strikes every building listed, and `stopAttacking` ends it once none is left. Rage and fire
 * breath strike through `HandleRageCollision` instead. Their charges live in the save and their
 * timers here, and `allowPowers` locks both buttons when either begins. The display may be
 * missing, but `fireBreath` must be set before `onStart`.
 */
#include "maplevels/monster/PlayerCollidersScripts.h"

#include "ADstuff/Ads.h"
#include "frame/HealthDisplay.h"
#include "maplevels/UpgradesManagers.h"
#include "maplevels/monster/BuildingsController.h"
#include "maplevels/monster/FireBreaths.h"
#include "maplevels/monster/PlayerCharactersControl.h"
#include "maplevels/monster/Tags.h"
#include "maplevels/monster/UtilityControllers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/sound/SoundsManager.h"
#include "maplevels/ui/UIIngameWinn.h"
#include "maplevels/ui/UIIngamesControllers.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {
namespace {

// A rage blow fells a building of up to 10 hit points at once, which would take ten ordinary
// blows.
constexpr float kBlow = 1, kRageBlow = 10;
constexpr float kArmsReach = 0.4f;
constexpr int kSpawnSpread = 5;
constexpr float kCountsShownAfterSeconds = 0.1f;
/// A fresh rage is this much longer, to make up for the time it takes to get going.
constexpr float kRageRunUpSeconds = 1;
constexpr int kRefilledRages = 3;
/// The upgrade's angle at which the flame is level.
constexpr float kLevelFlameDegrees = 81;

// With no charge left the button shows a plus sign; for rage, using it then leads to `RageReward`.
void showCharges(const Ref<ui::Button>& button, int charges) {
    if (!button) return;
    if (const Ref<Object> count = button->object().child(0).findChild("Count"))
        count->get<ui::Text>()->text = charges > 0 ? toText(charges) : "+";
}

} // namespace

void PlayerCollidersScripts::onStart() {
    soundManager = SoundsManager::Instance();
    if (uiController) {
        rageButton = uiController->rageButton;
        firebreathButton = uiController->fireBreathButton;
        coinsText = uiController->coinsText;
        scoreText = uiController->scoreText;
    } else {
        // The buttons and texts then stay as they were, so each method that writes to them tests
        // them first.
        logWarning("UIIngamesControllers is not set in Player");
    }
    m_Animator = object().get<Animator>();
    mover_ = object().get<PlayerCharactersControl>();
    if (spawnPoint)
        object().setPosition(spawnPoint->position() +
                             kRight * float(random().between(-kSpawnSpread, kSpawnSpread - 1)));
    fireBreath->object().setActive(false);
    RefreshFirebreathForce();
    hpAmount = hpMax = UpgradesManagers::instance->startingHealth();
    UpdateHP();
    callAfter<&PlayerCollidersScripts::showCounts>(kCountsShownAfterSeconds);
}

void PlayerCollidersScripts::onFrame() {
    // Comes before the animator's parameters, so that they carry this frame's rage and attack
    // state.
    if (rageTime > 0) advanceRage();
    m_Animator->setBool("IsAttacking", m_IsAttacking);
    m_Animator->setFloat("RageTime", rageTime);
    if (std::exchange(updateUIOnceFlag, false)) showCounts();
}

// Health.

void PlayerCollidersScripts::DoDamage(float damageValue) {
    // Stopping at 0 is what lets the next line test for exactly 0: 3 points less a hit of 5 leave
    // 0, not -2.
    hpAmount = std::max(hpAmount - damageValue, 0.0f);
    if (hpAmount == 0 && uiController) uiController->uiIngameWin->OnInit();
    UpdateHP();
}

void PlayerCollidersScripts::AddHealth(float healthValue) {
    hpAmount = std::min(hpMax, hpAmount + healthValue);
    UpdateHP();
}

// Attacks.

void PlayerCollidersScripts::onContactEnter(const Contact& contact) {
    if (contact.other.hasTag(kUtilityTag)) addScore(contact.other.get<UtilityControllers>()->scoreValue);
    else if (contact.other.hasTag(kBuildingTag)) attack(BuildingsController::on(contact.other));
}

void PlayerCollidersScripts::onContactLeave(const Contact& contact) {
    if (!contact.other.hasTag(kBuildingTag)) return;
    // Having run into a wall, the monster is pushed just clear of it. That must not call the attack off.
    const Vec3 wall = contact.otherCollider.closestPoint(contact.ownCollider.bounds().centre());
    // Returning here keeps the building listed: a gap of 0.1 is within the arm's reach of 0.4, so
    // the attack goes on.
    if (distance(wall, contact.ownCollider.closestPoint(wall)) < kArmsReach) return;
    std::erase(m_collidedWith, contact.other.get<BuildingsController>());
    if (!m_collidedWith.empty()) return;
    // Clear of every building, it runs on, breathing fire or not.
    m_IsAttacking = false;
    AgainRun();
}

void PlayerCollidersScripts::attack(Ref<BuildingsController> building) {
    if (!building) return;
    // In a rage the building is struck on contact and never listed, so the monster does not stop
    // for it.
    if (rageTime > 0) return HandleRageCollision(building);
    // A building listed twice would take two blows from each swing.
    if (std::ranges::count(m_collidedWith, building) > 0) return;
    m_collidedWith.push_back(building);
    m_IsAttacking = true;
    mover_->m_Speed = 0;
    ApplyRandomAttackType(building);
}

void PlayerCollidersScripts::ApplyRandomAttackType(Ref<BuildingsController> building) {
    // Types 3 and 4 are the low strikes, 1 and 2 the high ones. An empty reference counts as low.
    const bool low = !building || building->IsLowBuilding();
    m_Animator->setInt("AttackType", low ? random().between(3, 4) : random().between(1, 2));
}

// The first argument is ignored. The delay is in real seconds, so it does not stretch when the
// game's clock slows.
void PlayerCollidersScripts::DelayAttackFinish(int, float delay) { run(finishAttackAfter(delay)); }

Routine PlayerCollidersScripts::finishAttackAfter(float seconds) {
    co_await waitRealSeconds(seconds);
    OnAttackFinish();
}

void PlayerCollidersScripts::OnAttackFinish() {
    // Goes through a copy, because a hit raises `struck` and may switch a collider off, and
    // whatever that sets going could change the list during the loop.
    for (const Ref<BuildingsController>& building : std::vector(m_collidedWith)) {
        if (building->IsAlive()) building->HandleUpdate(kBlow, object().forward());
        // An ordinary attack scores for the fall and not for each blow: a building of 3 hit points
        // worth 30 gives nothing for two blows and 30 for the third.
        if (!building->IsAlive()) addScore(building->scoreValue);
    }
    std::erase_if(m_collidedWith, [](const Ref<BuildingsController>& building) { return !building->IsAlive(); });
    // What still stands is attacked again, with the strike chosen by the building touched last.
    if (m_collidedWith.empty()) stopAttacking();
    else ApplyRandomAttackType(m_collidedWith.back());
}

void PlayerCollidersScripts::stopAttacking() {
    m_IsAttacking = false;
    // The end of a fire breath sets the monster going by itself.
    if (!fireBreath->object().activeSelf()) AgainRun();
}

void PlayerCollidersScripts::AgainRun() { mover_->m_Speed = 1; }

void PlayerCollidersScripts::PlayFootstepSounds() { soundManager->Play("Brontar_Footstep1"); }

// Rage.

void PlayerCollidersScripts::GoRage() {
    // Without a charge no rage begins; the call only starts the refill.
    if (saved().rageCount < 1) return RageReward();
    soundManager->Play("Brontar_Rage");
    // Adds to a rage that is still running. If the upgrade gives 5 seconds, a fresh rage lasts 5 +
    // 1 = 6, while one with 2 seconds left goes to 7.
    rageTime += UpgradesManagers::instance->RageTimerValue() + (rageTime <= 0 ? kRageRunUpSeconds : 0);
    --saved().rageCount;
    allowPowers(false);
    UpdateRageButton();
}

void PlayerCollidersScripts::advanceRage() {
    // Must end at exactly 0, which gives the powers back below and tells `PlayerRageEmissions`
    // that the rage is over. `onFrame` stops calling once it is reached.
    rageTime = std::max(rageTime - clock().delta(), 0.0f);
    if (rageTime == 0) allowPowers(true);
    if (!m_IsAttacking) return;
    // A rage that begins during an attack strikes all listed buildings at once and frees the
    // monster. The list is emptied first, so the hits cannot disturb the loop.
    for (const Ref<BuildingsController>& building : std::exchange(m_collidedWith, {})) HandleRageCollision(building);
    stopAttacking();
}

// Shared by rage and flame. Unlike an ordinary attack it scores for each hit, whether or not the
// building falls, and it gives the debris no direction.
void PlayerCollidersScripts::HandleRageCollision(Ref<BuildingsController> building) {
    if (!building) return;
    building->HandleUpdate(kRageBlow, kZero);
    addScore(building->scoreValue);
}

void PlayerCollidersScripts::RageReward() {
    // The refill comes whether or not the video does.
    ads::askForVideo(*this, [] {});
    run(refillRage());
}

Routine PlayerCollidersScripts::refillRage() {
    co_await waitRealSeconds(1);
    // Set and not added: a charge picked up during the wait is absorbed into the three.
    saved().rageCount = kRefilledRages;
    UpdateRageButton();
}

// Fire breath.

void PlayerCollidersScripts::FireBreaths() {
    // The count is not tested here, so the caller must make sure that a charge is left.
    --saved().firebreathCount;
    UpdateFirebreathButton();
    // `FirebreathEmissions` counts this down for the glow; the flame itself burns until
    // `FireBreathsStop`.
    firebreathTime = kFireBreathSeconds;
    fireBreath->object().setActive(true);
    soundManager->Play("Brontar_Rage");
    allowPowers(false);
}

void PlayerCollidersScripts::FireBreathsStop() {
    // Must come before `stopAttacking`, which lets the monster run only if the flame is already
    // off.
    fireBreath->object().setActive(false);
    allowPowers(true);
    // What the flame has brought down will never report that its contact has ended.
    std::erase_if(m_collidedWith, [](const Ref<BuildingsController>& building) { return !building->IsAlive(); });
    // If a listed building still stands, the attack goes on and the monster stays where it is.
    if (m_collidedWith.empty()) stopAttacking();
}

void PlayerCollidersScripts::RefreshFirebreathForce() {
    Object& flame = fireBreath->object();
    // Tilts the flame from the angle it already has, so each call adds to the last: an upgrade
    // angle of 91 turns it by 10 degrees.
    flame.setLocalEuler(flame.localEuler() +
                        kRight * (UpgradesManagers::instance->FirebreathAngle() - kLevelFlameDegrees));
}

// The display.

void PlayerCollidersScripts::allowPowers(bool allowed) {
    if (rageButton) rageButton->interactable = allowed;
    if (firebreathButton) firebreathButton->interactable = allowed;
}

void PlayerCollidersScripts::addScore(int points) {
    m_Score += points;
    UpdateScore();
}

void PlayerCollidersScripts::OnRewardedVideoFinished() {
    logInfo("updateUIOnceFlag = true");
    // Only leaves a mark, so that the texts are written in the next `onFrame` and not inside the
    // callback.
    updateUIOnceFlag = true;
}

void PlayerCollidersScripts::showCounts() {
    UpdateCoins();
    UpdateRageButton();
    UpdateFirebreathButton();
}

void PlayerCollidersScripts::UpdateHP() {
    if (uiController) showHealth(*uiController->hpBar, *uiController->hpText, hpAmount, hpMax);
}

void PlayerCollidersScripts::UpdateCoins() {
    if (coinsText) coinsText->text = toText(saved().coinCount);
}

void PlayerCollidersScripts::UpdateScore() {
    if (scoreText) scoreText->text = "Score: " + toText(m_Score);
}

void PlayerCollidersScripts::UpdateRageButton() { showCharges(rageButton, saved().rageCount); }

void PlayerCollidersScripts::UpdateFirebreathButton() { showCharges(firebreathButton, saved().firebreathCount); }

} // namespace brontar::maplevels
