/*
 * Watches whether the player stands still and lays a row of pooled bananas ahead when that has
 * lasted long enough. One endless routine alternates between finding whoever is controlled, on
 * foot or in a car, and checking the speed at intervals. The check calls layRow, which looks for
 * free ground for each slot and takes bananas from the pool. The flags isStill and hasSpawned keep
 * one stop from giving more than one row, and the debug panel only reads this state.
 */
#include "openworld/missions/BananaSpawner.h"

#include "openworld/Tags.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/kit/Car.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

// Not just labels for the panel: rowForward compares against the second to choose a direction.
constexpr const char *kOnFoot = "On foot", *kInCar = "Car";
// By default five bananas over 3 m lie 0.75 m apart. Jitter can bring two neighbours as close as
// 0.35 m, and a spot under 0.6 m from another is refused.
constexpr float kJitter = 0.2f, kClearance = 0.4f, kLeastApart = 0.6f;
/// How far below zero the ground may lie.
constexpr float kGroundDepth = 10;
constexpr float kShortestDirection = 0.01f;
/// Where else to try when a slot has no ground under it.
constexpr float kForwardOffsets[] = {-1, -0.5f, 0.5f, 1, 1.5f}, kSideOffsets[] = {-0.8f, -0.4f, 0.4f, 0.8f};
constexpr Color kCyan{0, 1, 1, 1};

} // namespace

void BananaSpawner::onStart() {
    logInfo("=== BANANA SPAWNER STARTING ===");
    mainController = MainControllerOpenWorld::instance;
    // Giving up happens before the routine starts, so the code after these checks can rely on both
    // the hub and the prefab.
    if (!mainController) return giveUp("ERROR: MainController.instance not found!");
    if (!bananaPrefab) return giveUp("ERROR: Banana prefab not assigned!");
    fillPool();
    run(followPlayer());
}

void BananaSpawner::giveUp(const std::string& why) {
    debugStatus = why;
    logError(why);
    setEnabled(false);
}

// Skips the wait for stillness, but does nothing before a player has been found or while a row
// still counts as laid.
void BananaSpawner::ForceSpawnBananas() {
    if (playerTransform) layRow();
}

// Clearing both flags lets a player who goes on standing still get a new row after the full wait.
void BananaSpawner::ResetTimer() {
    stillTimer = 0;
    isStill = hasSpawned = false;
    returnAllToPool();
}

void BananaSpawner::fillPool() {
    for (int index = 0; index < numberOfBananas; ++index) {
        Object& banana = world().spawn(bananaPrefab);
        banana.name = "PooledBanana_" + toText(index);
        // Kinematic, so that gravity does not move a banana from where it is laid.
        if (const auto body = banana.get<Body>()) body->kinematic = true;
        banana.setActive(false);
        pool.emplace_back(banana);
    }
    if (showDebugLogs) logInfo("[BananaSpawner] Pool warmed with " + toText(pool.size()) + " bananas.");
}

// Being inactive is what marks a banana as free; there is no other record. Returns null when all
// are in use, as the pool does not grow.
Ref<Object> BananaSpawner::takeFromPool() const {
    for (const auto& banana : pool)
        if (!banana->active()) return banana;
    if (showDebugLogs) logWarning("[BananaSpawner] Pool exhausted – all bananas already active.");
    return {};
}

void BananaSpawner::returnAllToPool() {
    for (const auto& banana : activebananas) banana->setActive(false);
    activebananas.clear();
}

// watchPlayer ends when the player's object is gone or switched off, for instance on changing
// between foot and car, and the search then starts afresh.
Routine BananaSpawner::followPlayer() {
    for (;;) {
        co_await findPlayer();
        co_await watchPlayer();
    }
}

Routine BananaSpawner::findPlayer() {
    isSearchingForPlayer = true;
    for (;;) {
        // The character on foot wins if a car is set as well.
        const bool onFoot = mainController->OnFootPlayer && mainController->OnFootPlayer->active();
        if (onFoot || mainController->carControl) {
            playerTransform = onFoot ? *mainController->OnFootPlayer : mainController->carControl->object();
            controllerType = onFoot ? kOnFoot : kInCar;
            break;
        }
        debugStatus = "Searching for player... (Attempt " + toText(++spawnAttempts) + ")";
        co_await waitSeconds(playerFindInterval);
    }
    playerRigidbody = playerTransform->get<Body>();
    logInfo("=== PLAYER FOUND! ===");
    debugStatus = "Player found: " + controllerType;
    isSearchingForPlayer = false;
}

Routine BananaSpawner::watchPlayer() {
    for (;;) {
        co_await waitSeconds(checkInterval);
        if (!playerTransform || !playerTransform->active()) co_return;
        checkSpeed();
    }
}

void BananaSpawner::checkSpeed() {
    // A player without a body reads as speed 0 and so counts as still.
    lastSpeed = playerRigidbody ? length(playerRigidbody->velocity()) : 0;
    debugStatus = "Speed: " + toText(lastSpeed, 3);
    if (lastSpeed >= velocityThreshold) {
        if (stillTimer > 0) logInfo("[BananaSpawner] Player moved – returning bananas to pool.");
        stillTimer = 0;
        isStill = hasSpawned = false;
        return;
    }
    // Time is counted in checks: 10 s at 0.2 s apiece takes about fifty of them.
    stillTimer += checkInterval;
    debugStatus = "Still: " + toText(stillTimer, 1) + "/" + toText(stillDuration) + "s";
    // Past this point once per stop; moving, a reset or a failed row clears the flag.
    if (isStill || stillTimer < stillDuration) return;
    isStill = true;
    layRow();
}

void BananaSpawner::layRow() {
    if (hasSpawned) return;
    // The pool holds just one row's worth, so the earlier row has to go back before a new one is
    // laid.
    returnAllToPool();
    usedPoints_.clear();
    const Vec3 forward = rowForward(), middle = playerTransform->position() + forward * spawnDistance;
    // Kept in a member because freeGroundNear steps sideways along it too.
    rightDir = normalized(cross(kUp, forward));
    for (int index = 0; index < numberOfBananas; ++index) {
        // Runs from 0 to 1 along the row. With five bananas and a spread of 1.5, the slots fall at
        // -1.5, -0.75, 0, 0.75 and 1.5 m from the middle. A single banana takes the middle, which
        // also avoids dividing by zero.
        const float along = numberOfBananas < 2 ? 0.5f : float(index) / float(numberOfBananas - 1);
        const Vec3 jitter{random().range(-kJitter, kJitter), 0, random().range(-kJitter, kJitter)};
        const Vec3 slot = middle + rightDir * horizontalSpread * (along - 0.5f) * 2.0f;
        if (const auto ground = freeGroundNear(slot + jitter)) layBanana(*ground, index + 1);
    }
    // A single banana is enough for the row to count as laid.
    hasSpawned = !activebananas.empty();
    if (hasSpawned) {
        debugStatus = "Spawned " + toText(activebananas.size()) + " bananas! (pool reused)";
        return;
    }
    debugStatus = "Failed to spawn any bananas!";
    // Starts the wait again, so the next try comes after the full still time and not at the next
    // check.
    isStill = false;
    stillTimer = 0;
}

// On foot the row lies where the camera looks, flattened so that looking down does not draw it
// nearer. A view almost straight up or down has no usable heading, so the player's own is used, as
// it is in a car.
Vec3 BananaSpawner::rowForward() const {
    if (const auto camera = Camera::main(world()); camera && controllerType != kInCar) {
        const Vec3 view = flat(camera->object().forward());
        if (length(view) > kShortestDirection) return normalized(view);
    }
    return playerTransform->forward();
}

std::optional<Vec3> BananaSpawner::groundBelow(Vec3 point) const {
    // The point's own height is ignored. With the default of 50 the ray starts at world height 50
    // and runs 60 m, down to -10.
    const auto hit = use<Physics>().ray({point.x, groundCheckHeight, point.z}, -kUp, groundCheckHeight + kGroundDepth,
                                        {.layers = groundLayer});
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<Vec3> BananaSpawner::freeGroundNear(Vec3 candidate) const {
    // Ground that is taken gives up the slot at once; the twenty offsets below are tried only
    // where no ground was found.
    if (const auto ground = groundBelow(candidate)) return isFree(*ground) ? ground : std::nullopt;
    const Vec3 forward = rowForward();
    for (const float ahead : kForwardOffsets)
        for (const float aside : kSideOffsets)
            if (const auto ground = groundBelow(candidate + forward * ahead + rightDir * aside))
                if (isFree(*ground)) return ground;
    return std::nullopt;
}

bool BananaSpawner::isFree(Vec3 point) const {
    // Lifted just clear of the ground, which would otherwise be in the way of every banana.
    const Vec3 centre = point + kUp * (kClearance + 0.05f);
    // The player's own colliders do not block a spot, and touching nothing at all counts as free.
    const auto isPlayer = [](const Ref<Collider>& solid) { return solid->object().hasTag(tags::kPlayer); };
    return std::ranges::all_of(use<Physics>().overlapSphere(centre, kClearance), isPlayer) &&
           std::ranges::none_of(usedPoints_, [&](Vec3 used) { return distance(used, point) < kLeastApart; });
}

void BananaSpawner::layBanana(Vec3 ground, int number) {
    usedPoints_.push_back(ground);
    const Ref<Object> banana = takeFromPool();
    if (!banana) return;
    // By default, on ground at 0, this gives 0.3 / 2 + 0.05 = 0.2 m.
    const float height =
        usePlayerY ? playerTransform->position().y + playerYOffset : ground.y + bananaHeight / 2 + groundYOffset;
    // Placed before it is switched on, so that it does not show at its former spot.
    banana->setPose({{ground.x, height, ground.z}, fromEuler(-90, random().range(0, 360), 0)}).setActive(true);
    activebananas.push_back(banana);
    if (showDebugLogs)
        logInfo("[BananaSpawner] Banana " + toText(number) + " activated at Y=" + toText(height, 2) +
                " (ground=" + toText(ground.y, 2) + ")");
}

void BananaSpawner::onFrame() {
    if (!debugPanel.root) return;
    debugPanel.root->setActive(showGUITimer);
    if (!showGUITimer) return;
    const auto write = [this](std::size_t row, std::string text, Color color = kWhite) {
        debugPanel.rows[row]->setText(std::move(text));
        debugPanel.rows[row]->color = color;
    };
    // Blanked first, because the early returns below fill only the first row and would leave old
    // text in the others.
    for (const auto& row : debugPanel.rows) row->setText("");
    debugPanel.bar->setFill(0);
    if (isSearchingForPlayer) return write(0, "🔍 " + debugStatus, kYellow);
    if (!playerTransform) return write(0, "❌ " + debugStatus, kRed);

    write(0, "Player: " + controllerType);
    write(1, "Speed: " + toText(lastSpeed, 3));
    write(2,
          "Pool: " + toText(activebananas.size()) + " active / " + toText(pool.size() - activebananas.size()) +
              " free / " + toText(pool.size()) + " total",
          kCyan);
    // While the wait runs, 4 s of 10 fills the bar to 0.4 and tints the text by the same share
    // towards yellow.
    if (stillTimer > 0 && stillTimer < stillDuration) {
        const float share = stillTimer / stillDuration;
        write(3, "⏱️ " + toText(stillTimer, 1) + "/" + toText(stillDuration) + "s", blend(kWhite, kYellow, share));
        debugPanel.bar->setFill(share);
    } else write(3, isStill ? "🍌 " + debugStatus : debugStatus, isStill ? kGreen : kWhite);
}

} // namespace brontar
