/*
 * Turns queued quads into one indexed draw call. The add() functions only append corners on the
 * processor's side; flush() uploads them, empties the queue and draws with the program for the
 * given kind. A flush has one matrix and one kind for all its quads, so callers must flush before
 * changing either. Quads are drawn in the order they were added, which matters when they blend.
 */
#include "platform/render/passes/SpriteBatch.h"

#include "platform/render/passes/StockTextures.h"

namespace brontar {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 at;
out vec4 tint;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    at = uv;
    tint = color;
})";

constexpr const char* kSpriteFragment = R"(
uniform mediump sampler2D atlas;
in vec2 at;
in vec4 tint;
out vec4 result;
void main() { result = texture(atlas, at) * tint; })";

constexpr const char* kPlainFragment = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

} // namespace

SpriteBatch::SpriteBatch() : sprites_(kVertex, kSpriteFragment), plain_(kVertex, kPlainFragment) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records the attribute layout together with the buffer bound at that moment,
    // so both must be bound before setAttribute().
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    setAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    setAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    setAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
}

void SpriteBatch::add(Vec3 centre, Vec3 right, Vec3 up, Vec4 cell, Vec4 color) {
    // The corners run from top left clockwise. The upper two take `cell.y`, the top of the cell,
    // because texture rows are counted downwards.
    add({{{centre - right + up, {cell.x, cell.y}, color},
          {centre + right + up, {cell.z, cell.y}, color},
          {centre + right - up, {cell.z, cell.w}, color},
          {centre - right - up, {cell.x, cell.w}, color}}});
}

void SpriteBatch::flush(const View& view, const Mat4& toClip, Kind kind) {
    const std::size_t quads = corners_.size() / 4;
    if (quads == 0) return;
    // The index buffer's binding belongs to the vertex array, so this must come before
    // fillBuffer() below, which would otherwise change another array's indices.
    glBindVertexArray(vertexArray_);
    vertexBuffer_.fill(GL_ARRAY_BUFFER, corners_);
    corners_.clear();
    // The indices depend only on the number of quads, so they are rebuilt just when too few. A
    // flush of 100 quads prepares 200, and later ones up to 200 reuse them. Quad 1 gets 4, 5, 6
    // and 4, 6, 7.
    if (quads > indexedQuads_) {
        indexedQuads_ = quads * 2;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t first = 0; first < indexedQuads_ * 4; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices, GL_STATIC_DRAW);
    }

    Program& program = kind == Kind::Sprites ? sprites_ : plain_;
    program.use();
    program.set("toClip", toClip);
    if (kind == Kind::Sprites) bindTexture(spriteAtlas(), 0);
    setEnabled(GL_BLEND, kind == Kind::Sprites);
    glDisable(GL_CULL_FACE);
    // Quads test against depth but do not write it, so they never hide one another. This and the
    // disabled culling stay in force afterwards, so a later pass must set what it needs.
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    view.countDraw(quads * 2);
}

} // namespace brontar
