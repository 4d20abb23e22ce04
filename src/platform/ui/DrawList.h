// The triangles of one frame's canvases, gathered into few draw calls.
#pragma once

#include "platform/core/Maths.h"

#include <vector>

namespace brontar {
class Texture;
}

namespace brontar::ui {

struct Vertex {
    /// In pixels from the top left.
    Vec2 position;
    Vec2 uv;
    /// Multiplied by its alpha.
    Vec4 color;
};

class DrawList {
public:
    /// What colours the triangles. `Solid` needs no blending, and a `Picture`'s alpha is not multiplied in.
    enum class Source { Solid, Plain, Atlas, Picture };

    /// For the triangles that follow.
    void use(Source source, const Texture* texture = nullptr);
    /// For a shape of one colour or a gradient, with the atlas's white as its texture coordinate. Reading no texture
    /// is far cheaper on a software rasteriser, but only a large shape is worth a draw call of its own.
    void usePlain(float areaPixels, bool solid);
    void add(const Vertex& a, const Vertex& b, const Vertex& c);
    void clear();

    void draw(Vec2 screenSize) const;

private:
    struct Batch {
        Source source;
        const Texture* texture;
        int count = 0;
    };

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace brontar::ui
