/*
 * Helpers for numbers, vectors and rotations that keep no state of their own. Angles go in and out
 * in degrees and become radians just for the trigonometry. Vectors too short to have a direction
 * become kZero in normalized(), and the functions that build rotations test for that and fall back
 * to a usable axis or to no rotation.
 */
#include "platform/core/Maths.h"

namespace brontar {
namespace {

constexpr float kTooShort = 1e-5f;

// Near the vertical the cross product with up would almost vanish, so forward takes its place.
Vec3 anyPerpendicular(Vec3 v) { return normalized(cross(std::abs(v.y) < 0.9f ? kUp : kForward, v)); }

template <class T>
T springTowards(T from, T to, T& velocity, float smoothSeconds, float deltaSeconds) {
    // The exact solution of a spring damped just enough not to swing, so the motion hardly depends
    // on the frame rate. The caller must keep the velocity between calls. The lower limit avoids
    // dividing by zero.
    const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-stiffness * deltaSeconds);
    const T offset = from - to;
    const T drift = (velocity + offset * stiffness) * deltaSeconds;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

} // namespace

Quat blend(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

// The ends may be in falling order: from 10 to 0, the value 2.5 gives 0.75.
float fractionBetween(float a, float b, float value) { return a == b ? 0 : clamp01((value - a) / (b - a)); }

float smoothStep(float t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size > kTooShort ? v / size : kZero;
}

Vec3 limitLength(Vec3 v, float maxLength) { return length(v) > maxLength ? normalized(v) * maxLength : v; }

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    // Dividing by the squared length lets the normal have any length but zero.
    const float size = lengthSquared(normal);
    return size > 0 ? v - normal * (dot(v, normal) / size) : v;
}

float moveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target once it is within reach, rather than passing it.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return distance(from, to) <= maxStep ? to : from + normalized(to - from) * maxStep;
}

Quat turnTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    // With 90 degrees to go and 30 allowed, this blends a third of the way.
    return angle <= maxDegrees ? to : blend(from, to, maxDegrees / angle);
}

float smoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
    return springTowards(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return springTowards(from, to, velocity, smoothSeconds, deltaSeconds);
}

float wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    // Rounding can turn a tiny negative value into the full period: -1e-9 becomes 360, which has
    // to count as 0.
    return wrapped >= period || wrapped < 0 ? 0 : wrapped;
}

float angleDelta(float from, float to) {
    const float turn = wrap(to - from, 360);
    // Takes the shorter way round: 350 to 10 gives 20, and 10 to 350 gives 340, hence -20.
    return turn > 180 ? turn - 360 : turn;
}

float blendAngle(float from, float to, float t) { return from + angleDelta(from, to) * clamp01(t); }

// Needs no unit vectors, and stays accurate for nearly parallel ones, where an arc cosine would
// not.
float angleBetween(Vec3 a, Vec3 b) { return std::atan2(length(cross(a, b)), dot(a, b)) * kRadToDeg; }

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter turn, 0..180.
    return 2 * std::atan2(length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

float yawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

Quat aroundAxis(Vec3 axis, float degrees) {
    const Vec3 unit = normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // The rightmost applies first: roll, then pitch, then yaw. toEuler() relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = length(flat(forward));
    Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    if (level < 1e-4f) { // Looking straight up or down, yaw and roll are one turn: report it as yaw.
        angles.y = std::atan2(-right.z, right.x);
        angles.z = 0;
    }
    angles *= kRadToDeg;
    return {wrap(angles.x, 360), wrap(angles.y, 360), wrap(angles.z, 360)};
}

Quat facing(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = normalized(cross(up, z));
    // Happens when up runs along the view, which leaves the sideways axis open.
    if (x == kZero) x = anyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    const Vec3 axis = normalized(cross(normalized(from), normalized(to)));
    // Opposite directions have no cross product, yet a half turn about any perpendicular joins
    // them. For equal directions the angle is 0 and the axis does not matter.
    return aroundAxis(axis == kZero ? anyPerpendicular(normalized(from)) : axis, angleBetween(from, to));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales along the object's own axes first, then rotates, then moves.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace brontar
