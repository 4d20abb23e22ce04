// The game's typeface, with a fallback for the signs that it lacks. For the canvas's own use.
#pragma once

#include "platform/core/Maths.h"

#include <cstdint>
#include <vector>

namespace brontar::ui::font {

/// As a share of the text's size.
float advanceOf(char32_t letter);
/// What to add to the left letter's advance when the right one follows; 0 for letters of two faces.
float kerningOf(char32_t left, char32_t right);
float capitalHeight();

struct LetterPicture {
    int width = 0, height = 0;
    /// Of its top left corner from the pen on the baseline, in pixels with y up.
    Vec2 offset{0, 0};
    /// One byte a pixel from the top left.
    std::vector<std::uint8_t> coverage;
};
/// Fattened on all sides by `outlinePixels`.
LetterPicture paintLetter(char32_t letter, int sizePixels, float outlinePixels);

} // namespace brontar::ui::font
