// One texture that holds every letter and drawing at the sizes they have been shown. Needs a GL context.
#pragma once

#include "platform/core/Maths.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace brontar::ui {

class Drawing;

class Atlas {
public:
    /// A picture with a clear border of one pixel. Empty if it did not fit.
    struct Cell {
        Vec2 uvTopLeft{0, 0}, uvBottomRight{0, 0};
        /// In pixels; the offset is of the top left corner from a letter's pen, with y up.
        Vec2 size{0, 0}, offset{0, 0};
    };

    static Atlas& shared();

    const Cell& letter(char32_t code, int sizePixels, float outlinePixels);
    const Cell& drawing(const std::shared_ptr<const Drawing>& picture, int sidePixels);
    /// Where it is plain white.
    Vec2 white() const { return white_; }

    /// Something did not fit: clear it, and ask again for what is still needed.
    bool overflowed() const { return overflowed_; }
    void clear();
    unsigned glTexture() const { return texture_; }

private:
    Atlas();
    Cell store(int width, int height, const std::vector<std::uint8_t>& rgba);

    std::unordered_map<std::uint64_t, Cell> letters_;
    std::map<std::pair<std::shared_ptr<const Drawing>, int>, Cell> drawings_;
    Vec2 white_{0, 0};
    /// Cells stand in rows; these describe the row being filled.
    int rowLeft_ = 0, rowTop_ = 0, rowHeight_ = 0;
    bool overflowed_ = false;
    unsigned texture_ = 0;
};

} // namespace brontar::ui
