// UTF-8 text, with "<color=#RRGGBB>…</color>" (or a colour's name) and "<size=35>…</size>" markup.
#pragma once

#include "platform/ui/Image.h"

namespace brontar::ui {

struct TextStyle {
    /// In canvas units.
    float size = 28;
    /// The point of the rectangle that the text clings to: `kMidLeft`, `kTop` and so on.
    Vec2 align = kCentre;
    /// Breaks lines at spaces to fit the width.
    bool wraps = false;
    /// Gets smaller, down to half its size, rather than leave its rectangle.
    bool shrinks = true;
    float outlineWidth = 0;
    Color outline = kBlack;
    /// How far the outline is drawn out below the letters.
    float shadowDrop = 0;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout;

/// Its `color` is that of the letters; only the alpha reaches the outline and marked-up parts.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    void setText(std::string value) { text = std::move(value); }

    void paint(Painter& painter) const override;

private:
    /// As last drawn.
    mutable std::shared_ptr<const TextLayout> layout_;
};

} // namespace brontar::ui
