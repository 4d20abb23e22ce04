// Gathers blended quads from the sprite atlas, or plain coloured ones, and draws them in one call.
#pragma once

#include "platform/render/passes/Program.h"
#include "platform/render/passes/View.h"

namespace brontar {

class SpriteBatch {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        /// Alpha multiplied in: with less alpha than that, it adds light.
        Vec4 color;
    };
    enum class Kind { Sprites, Plain };

    SpriteBatch();

    /// In order round the quad.
    void add(const std::array<Corner, 4>& corners) { corners_.insert(corners_.end(), corners.begin(), corners.end()); }
    /// `right` and `up` reach from the centre to the edges.
    void add(Vec3 centre, Vec3 right, Vec3 up, Vec4 cell, Vec4 color);
    /// Draws and forgets what was added, behind whatever is nearer.
    void flush(const View& view, const Mat4& toClip, Kind kind = Kind::Sprites);

private:
    Program sprites_, plain_;
    GLuint vertexArray_ = 0, indexBuffer_ = 0;
    StreamBuffer vertexBuffer_;
    std::size_t indexedQuads_ = 0;
    std::vector<Corner> corners_;
};

inline Vec4 premultiplied(Color color, float additive = 0) {
    return Vec4(rgbOf(color), 1 - additive) * clamp01(color.a);
}

} // namespace brontar
