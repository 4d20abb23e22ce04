// Vectors, rotations and easing helpers. Space is x right, y up, z forward; angles are in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace brontar {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A place and a facing.
struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
};

inline float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float lengthSquared(Vec3 v) { return dot(v, v); }
/// The vector laid onto the ground plane.
inline Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

/// Blends hold `t` to 0..1.
inline float blend(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec2 blend(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 blend(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
Quat blend(Quat a, Quat b, float t);
/// Where `value` lies between `a` and `b`, 0..1.
float fractionBetween(float a, float b, float value);
float smoothStep(float t);

/// Unit length, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 v);
Vec3 limitLength(Vec3 v, float maxLength);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Quat turnTowards(Quat from, Quat to, float maxDegrees);
/// A critically damped spring that arrives in about `smoothSeconds`; `velocity` carries over between calls.
float smoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);

/// `value` wrapped into 0..period.
float wrap(float value, float period);
/// The shortest turn from one angle to another, -180..180.
float angleDelta(float from, float to);
float blendAngle(float from, float to, float t);
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);
/// The compass heading of a direction: 0 along z, 90 along x.
float yawOf(Vec3 direction);

/// Applied z, then x, then y. Positive x looks down, positive y turns right.
Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float x, float y, float z) { return fromEuler(Vec3{x, y, z}); }
/// Each angle in 0..360.
Vec3 toEuler(Quat rotation);
Quat aroundAxis(Vec3 axis, float degrees);
/// The rotation whose z axis points along `forward`; no rotation for a zero vector.
Quat facing(Vec3 forward, Vec3 up = kUp);
Quat rotationBetween(Vec3 from, Vec3 to);

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace brontar
