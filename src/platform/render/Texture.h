// A picture for materials and the canvas. It is plain data until it is first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace brontar {

class Texture;
struct TextureStorage;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    enum class Wrap { Repeat, Clamp };
    enum class Filter { Smooth, Nearest };

    /// Four bytes a pixel from the top left, alpha not multiplied in. With no pixels given it is clear.
    Texture(int width, int height, std::vector<std::uint8_t> rgba = {});
    /// One for a camera to draw into. It has no pixels here, and is the same way up as any other.
    static TexturePtr target(int width, int height);

    /// Set these before it is first drawn, or call `changed`.
    Wrap wrap = Wrap::Repeat;
    Filter filter = Filter::Smooth;
    bool mipmaps = true;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isTarget() const { return pixels_.empty(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// For writing: the picture is sent again before it is next drawn.
    std::vector<std::uint8_t>& editPixels() {
        changed();
        return pixels_;
    }
    void changed() { stale_ = true; }

private:
    friend struct TextureStorage;
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    mutable bool stale_ = true;
    mutable std::shared_ptr<TextureStorage> storage_;
};

} // namespace brontar
