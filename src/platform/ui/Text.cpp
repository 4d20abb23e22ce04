/*
 * The text is laid out in canvas units and kept until its string, style or box changes, then each
 * letter is drawn from an atlas cell painted at its size in pixels.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Painter.h"
#include "platform/ui/TextLayout.h"

namespace brontar::ui {

void Text::paint(Painter& painter) const {
    if (!layout_ || layout_->text != text || layout_->style != style || layout_->box != painter.size())
        layout_ = std::make_shared<TextLayout>(text, style, painter.size());

    const auto paintLetter = [&](const Letter& letter, float outline, float drop, Color tint) {
        // Size 28 at 1.5 pixels a unit asks for 42 pixels; tiny text still gets one.
        const int pixels = std::max(int(std::lround(letter.size * painter.pixelsPerUnit())), 1);
        const float unitsPerPixel = 1 / painter.pixelsPerUnit();
        // The atlas takes the outline in pixels, and the cell's offset and size are scaled back to
        // units below.
        const Atlas::Cell& cell = Atlas::shared().letter(letter.code, pixels, outline / unitsPerPixel);
        painter.cell(cell, letter.position + cell.offset * unitsPerPixel - Vec2{0, drop}, cell.size * unitsPerPixel,
                     tint);
    };
    // White with the text's alpha fades a colour without tinting it.
    const Color fade = kWhite.withAlpha(color.a);
    // Every outline lies under every letter, so that none cuts into a neighbour.
    const float outline = style.outlineWidth * layout_->scale, drop = style.shadowDrop * layout_->scale;
    for (const Letter& letter : layout_->letters) {
        if (drop > 0) paintLetter(letter, outline, drop, style.outline * fade);
        if (outline > 0) paintLetter(letter, outline, 0, style.outline * fade);
    }
    for (const Letter& letter : layout_->letters)
        paintLetter(letter, 0, 0, letter.color ? *letter.color * fade : color);
}

} // namespace brontar::ui
