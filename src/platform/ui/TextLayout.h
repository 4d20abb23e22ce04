// Reads a text's markup and sets its letters in lines. Needs no GL.
#pragma once

#include "platform/ui/Text.h"

#include <optional>

namespace brontar::ui {

struct Letter {
    char32_t code;
    float size;
    /// From markup.
    std::optional<Color> color;
    /// The pen on the baseline, in the widget's own space.
    Vec2 position{0, 0};
};

/// Anything in angle brackets that is not known markup is kept as text, and broken UTF-8 becomes U+FFFD.
std::vector<Letter> readMarkup(std::string_view text, float size);

struct TextLayout {
    TextLayout(std::string text, const TextStyle& style, Vec2 box);

    // What it was made from.
    std::string text;
    TextStyle style;
    Vec2 box;

    /// Without the white space.
    std::vector<Letter> letters;
    /// Below 1 when it had to shrink.
    float scale = 1;
};

} // namespace brontar::ui
