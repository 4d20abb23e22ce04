// The input is a text on the canvas.
#include "Fuzzer.h"
#include "platform/ui/TextLayout.h"

#include <cmath>

void brontar::fuzz(const std::string& input) {
    constexpr Vec2 kBox{300, 80};
    for (const bool wraps : {false, true}) {
        const ui::TextLayout layout(input, {.wraps = wraps}, kBox);
        // Markup may use up bytes but never add letters: five bytes give at most five.
        require(layout.letters.size() <= input.size(), "no letter comes from nowhere");
        // The sum is finite only if all three parts are, so one test finds a NaN or an infinity in
        // any.
        for (const ui::Letter& letter : layout.letters)
            require(std::isfinite(letter.size + letter.position.x + letter.position.y) && letter.size >= 0,
                    "every letter has a place and a size");
    }
}
