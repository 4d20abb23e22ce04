// A colour as it appears on screen, each channel 0..1 (more for things that glow).
#pragma once

#include <cstdint>

namespace brontar {

// Opaque white unless told otherwise. No channel is clamped, so products can exceed 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; the alpha stays.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    // Scales the alpha too, unlike shaded(): white times 0.5 is also half transparent.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Compares exactly, so a computed colour may differ from a constant by rounding alone.
    constexpr bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    // 0xFF8000 gives 1, about 0.502 and 0. Bits above the lowest 24 are ignored.
    return {float(hex >> 16 & 0xFF) / 255, float(hex >> 8 & 0xFF) / 255, float(hex & 0xFF) / 255, alpha};
}

constexpr Color blend(Color from, Color to, float t) {
    // Outside 0..1 the result stays at the nearer end.
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

} // namespace brontar
