// What the game asks of the display, and what it gets. The host reads the requests and reports the size.
#pragma once

#include "platform/core/Maths.h"

namespace brontar {

/// `Automatic` chooses among the landscape orientations.
enum class Orientation { Portrait, Landscape, Automatic };

class Screen {
public:
    /// In pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    void resize(int width, int height) {
        width_ = std::max(width, 1);
        height_ = std::max(height, 1);
    }

    bool portrait() const { return portrait_; }
    /// Takes effect at once: the size is turned to match, and the host reshapes its window.
    void setOrientation(Orientation orientation) {
        portrait_ = orientation == Orientation::Portrait;
        if (portrait_ != (height_ > width_)) std::swap(width_, height_);
    }

    /// Frames per second.
    int targetFrameRate = 60;
    bool neverSleeps = false;
    /// Pixels lost to notches and rounded corners: left, top, right, bottom.
    Vec4 unsafeMargins{0, 0, 0, 0};

private:
    int width_ = 1280, height_ = 720;
    bool portrait_ = false;
};

} // namespace brontar
