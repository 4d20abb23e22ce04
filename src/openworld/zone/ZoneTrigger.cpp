/*
 * Shrinks the zone's object each frame, counts down, and drains the health of whoever the player
 * controls while he is outside. Entering and leaving the trigger set the damage state, which also
 * switches the warning, the effect and the arrows. Progress, the countdown and the wall's tiling
 * keep separate clocks, so a change to one does not move the others.
 */
#include "openworld/zone/ZoneTrigger.h"

#include "ADstuff/Ads.h"
#include "openworld/Tags.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/kit/Character.h"
#include "platform/render/Model.h"
#include "platform/ui/Text.h"
#include "smash/monster/Player_Controller.h"

#include <fmt/format.h>

namespace brontar {
namespace {

constexpr float kDamagePerFrame = 0.01f;
constexpr float kTilingStepSeconds = 20;
/// The count of enemies falls from the first to the last over these seconds.
constexpr float kMatchSeconds = 600, kFirstEnemies = 100, kLastEnemies = 2;

/// The wall's tiling runs from one value to another between two readings of the countdown.
struct Phase {
    float fromSeconds, toSeconds, fromTiling, toTiling;
};
constexpr Phase phases[] = {{600, 300, 17, 40}, {300, 150, 40, 75}, {150, 75, 75, 250}, {75, 0, 250, 500}};

MainControllerOpenWorld& hub() { return *MainControllerOpenWorld::instance; }

} // namespace

void ZoneTrigger::onStart() {
    isdamage = damage_player;
    zone_timer = shrinkDuration;
    startScale = object().localScale();
    vthirdPersonController = hub().OnFootPlayer->get<kit::Character>();
    // Fetched before the first SetTilingY, which writes to it.
    targetMaterial = targetRenderer->ownMaterial();
    SetTilingY(phases[0].fromTiling);
}

void ZoneTrigger::onFrame() {
    // The loss is a fixed amount a frame, so a stopped clock has to be checked for here.
    if (damage_player && clock().timeScale() > 0) drainHealth();
    timer += clock().delta();
    zone_timer -= clock().delta();
    showCountdown();
    const float progress = GetZoneProgress();
    object().setLocalScale(
        {blend(startScale.x, targetScaleXZ, progress), blend(startScale.z, targetScaleXZ, progress), startScale.z});
    UpdateMaterial_tilling();
    showRemainingEnemies();
}

void ZoneTrigger::drainHealth() const {
    const auto& monster = Player_Controller::instance;
    // The character on foot comes first, then the monster; if neither is active, no health is
    // taken.
    if (vthirdPersonController && vthirdPersonController->object().active())
        vthirdPersonController->setHealth(vthirdPersonController->health() - kDamagePerFrame);
    else if (monster && monster->object().active()) monster->DamageEffect(kDamagePerFrame);
}

void ZoneTrigger::showCountdown() {
    const int seconds = int(zone_timer);
    // 125.7 seconds left are cut to 125 and show as 02:05.
    if (zone_timer >= 0) hub().zone_timer->setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    else if (!std::exchange(TC, true)) ads::sendEvent(world(), "QRN4_TC");
}

void ZoneTrigger::UpdateMaterial_tilling() {
    if (elapsed >= shrinkDuration) return;
    elapsed += clock().delta();
    const float remaining = std::max(shrinkDuration - elapsed, 0.0f);
    // At 300 seconds both of the first two rows match and the first is taken; the tiling is 40 by
    // either.
    const auto phase = std::ranges::find_if(
        phases, [&](const Phase& row) { return remaining <= row.fromSeconds && remaining >= row.toSeconds; });
    // With more than 600 seconds left no row matches, and the tiling's interval does not run yet.
    if (phase == std::end(phases)) return;
    tim += clock().delta();
    // The tiling moves in jumps 20 seconds apart, not in every frame.
    if (tim - lastUpdateTime < kTilingStepSeconds) return;
    lastUpdateTime = tim;
    // With 450 seconds left, halfway from 600 to 300, the tiling is 28.5.
    SetTilingY(
        blend(phase->fromTiling, phase->toTiling, fractionBetween(phase->fromSeconds, phase->toSeconds, remaining)));
}

void ZoneTrigger::showRemainingEnemies() const {
    // With 300 seconds left the share is 0.5, which gives 51 enemies. The number comes from the
    // clock alone; nobody is counted.
    hub().remain_en_count = int(std::nearbyint(blend(kFirstEnemies, kLastEnemies, 1 - zone_timer / kMatchSeconds)));
    hub().Remaining_en->setText(toText(hub().remain_en_count));
}

void ZoneTrigger::notice(const Object& visitor, bool outside) {
    // Anything without one of these tags may cross the wall without changing the player's state.
    if (!visitor.hasTag(tags::kPlayer) && !visitor.hasTag(tags::kBrontar) && !visitor.hasTag(tags::kDrivenVehicle))
        return;
    isdamage = outside;
    DamagePlayer(outside);
}

void ZoneTrigger::DamagePlayer(bool damage) {
    damage_player = damage;
    warning_Text->setActive(damage);
    showWayBack(damage);
}

void ZoneTrigger::showWayBack(bool on) const {
    damage_effect->setActive(on);
    outsidezone->setActive(on);
    for (const auto& arrow : arrow_guide) arrow->setActive(on);
}

void ZoneTrigger::SetTilingY(float y) {
    // Only y changes; x is read back and kept.
    targetMaterial->setTextureScale("_MainTex", {targetMaterial->textureScale("_MainTex").x, y});
}

// Restores the size and the countdown, but not the damage state or TC, so a time-out is not
// reported again.
void ZoneTrigger::ResetZone() {
    timer = 0;
    zone_timer = shrinkDuration;
    object().setLocalScale(startScale);
}

} // namespace brontar
