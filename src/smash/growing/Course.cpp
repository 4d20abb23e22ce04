/*
 * Holds the monster in front of an obstacle that its present size does not fit. Each step compares
 * the size with the next obstacle's limits and sets the follower's barrier, or lifts it once the
 * size fits.
 */
#include "smash/growing/Course.h"

#include "platform/kit/SplineFollower.h"
#include "smash/growing/PlayerScale.h"

namespace brontar {
namespace {
/// A slider set exactly on a mark gets past.
constexpr float kSizeSlack = 0.5f;
constexpr float kHeldWithin = 0.1f;
} // namespace

void Course::onWake() { follower_ = object().get<kit::SplineFollower>(); }

float Course::travelled() const { return follower_->distance(); }

const SizeObstacle* Course::next() const {
    // Finds the first obstacle whose end is still ahead, so `obstacles` must be sorted by `to`.
    const auto found = std::ranges::upper_bound(obstacles, travelled(), {}, &SizeObstacle::to);
    return found == obstacles.end() ? nullptr : &*found;
}

Course::Need Course::need() const {
    const SizeObstacle* obstacle = next();
    if (!obstacle) return Need::Nothing;
    const PlayerScale& level = *PlayerScale::instance;
    const float size = object().localScale().x;
    // If the least size is 230, a monster of 229.5 passes and one of 229.4 must grow.
    if (size + kSizeSlack < level.sizeAt(obstacle->leastSetting)) return Need::Grow;
    return size - kSizeSlack > level.sizeAt(obstacle->mostSetting) ? Need::Shrink : Need::Nothing;
}

void Course::onStep() {
    // `next()` cannot be null here, as `need()` is then `Nothing`. A bigger monster stops further
    // back.
    follower_->barrier = need() == Need::Nothing ? kit::SplineFollower::kNoBarrier
                                                 : next()->from - reachPerSize * object().localScale().x;
    heldUp_ = travelled() + kHeldWithin >= follower_->barrier;
}

} // namespace brontar
