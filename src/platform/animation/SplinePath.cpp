/*
 * Lays a smooth curve through the given points once, in the constructor, and keeps it as samples
 * with a tangent and a running distance each. The three lists share their indices and never change
 * afterwards. `poseAt` searches the distances and blends between two neighbouring samples, and
 * `distanceOf` goes the other way by calling `poseAt` repeatedly.
 */
#include "platform/animation/SplinePath.h"

namespace brontar {
namespace {

constexpr int kSamplesPerSpan = 16;

/// The cubic from `b` to `c` that leaves and arrives parallel to the lines through their neighbours.
Vec3 curveBetween(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const Vec3 leaving = (c - a) / 2.0f, arriving = (d - b) / 2.0f, way = c - b;
    return b + t * (leaving + t * (3.0f * way - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * way)));
}

} // namespace

SplinePath::SplinePath(const std::vector<Vec3>& points) {
    if (points.size() < 2) throw std::invalid_argument("a path needs two points");
    // An end point stands in for the neighbour it lacks.
    const auto clamped = [](const std::vector<Vec3>& list, int i) {
        return list[std::size_t(std::clamp(i, 0, int(list.size()) - 1))];
    };
    for (int span = 0; span + 1 < int(points.size()); ++span)
        for (int i = 0; i < kSamplesPerSpan; ++i)
            samples_.push_back(curveBetween(clamped(points, span - 1), clamped(points, span), clamped(points, span + 1),
                                            clamped(points, span + 2), float(i) / kSamplesPerSpan));
    // Each span leaves out its own end, so the last point is added here: three points give 2 * 16
    // + 1 = 33 samples.
    samples_.push_back(points.back());
    for (int i = 0; i < int(samples_.size()); ++i) {
        tangents_.push_back(normalized(clamped(samples_, i + 1) - clamped(samples_, i - 1)));
        distances_.push_back(i == 0 ? 0 : length() + distance(clamped(samples_, i - 1), clamped(samples_, i)));
    }
}

Pose SplinePath::poseAt(float distance) const {
    const float within = std::clamp(distance, 0.0f, length());
    // The first distance is 0 and the last is left out of the search, so `next` runs from 1 to the
    // last index and both neighbours exist.
    const auto next =
        std::size_t(std::upper_bound(distances_.begin(), distances_.end() - 1, within) - distances_.begin());
    const float share = fractionBetween(distances_[next - 1], distances_[next], within);
    const Vec3 heading = normalized(blend(tangents_[next - 1], tangents_[next], share));
    // The second term is zero on the path. At 12 on a path of length 10 it adds 2 along the final
    // heading.
    return {blend(samples_[next - 1], samples_[next], share) + heading * (distance - within), facing(heading)};
}

float SplinePath::distanceOf(Vec3 point, float guess) const {
    // Each pass moves the guess by how far the point lies ahead of it along the heading. It finds
    // a nearby place, so the guess should start close.
    for (int refinement = 0; refinement < 4; ++refinement) {
        const Pose pose = poseAt(guess);
        guess += dot(point - pose.position, pose.rotation * kForward);
    }
    return guess;
}

} // namespace brontar
