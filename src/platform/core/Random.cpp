/*
 * Every draw advances one 64-bit state, so equal seeds give equal results only while the calls
 * come in the same order.
 */
#include "platform/core/Random.h"

namespace brontar {

std::uint64_t Random::next() {
    // A counter stepped by the golden ratio, then scrambled so that near seeds give unrelated numbers.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15ull;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBull;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float Random::unit() { return float(next() >> 40) / float(1 << 24); }

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Worked in 64 bits so that the widest int range does not overflow. For 3 to 5 the remainder
    // is 0 to 2.
    return int(low + std::int64_t(next() % std::uint64_t(std::int64_t(high) - low + 1)));
}

Vec2 Random::inCircle() {
    const float angle = range(0, 2 * kPi);
    // The square root spreads points evenly over the area; without it they would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(unit());
}

Vec3 Random::direction() {
    const float height = range(-1, 1);
    const float angle = range(0, 2 * kPi);
    const float ring = std::sqrt(1 - height * height);
    return {ring * std::cos(angle), height, ring * std::sin(angle)};
}

Vec3 Random::inSphere() {
    // Drawn in its own statement, since the order of evaluation inside one product is up to the
    // compiler.
    const Vec3 way = direction();
    return way * std::cbrt(unit());
}

Quat Random::rotation() {
    const Vec3 axis = direction();
    return aroundAxis(axis, range(0, 360));
}

} // namespace brontar
