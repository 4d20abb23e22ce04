/*
 * Gathers triangles in painting order and draws them with one call per batch, a run that shares
 * source and texture. A call to use or usePlain must precede the first add after a clear, since
 * add counts into the last batch. Colours are multiplied by their alpha from the vertices to the
 * blending. Programs and the vertex array are made on first use and kept for the process, so
 * drawing needs the same GL context throughout.
 */
#include "platform/ui/DrawList.h"

#include "platform/render/Gl.h"
#include "platform/ui/Atlas.h"

namespace brontar::ui {
namespace {

using Source = DrawList::Source;

constexpr float kLargeAreaPixels = 40000;

// The -1.0 turns y round: pixel (0, 0) lands at (-1, 1), the top left of clip space.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    uv = coordinate;
    tint = color;
})";

// Atlas texels are already multiplied by their alpha; a picture's are not, so that happens here
// before tinting.
const char* colorExpression(Source source) {
    switch (source) {
    case Source::Atlas: return "tint * texel";
    case Source::Picture: return "tint * vec4(texel.rgb * texel.a, texel.a)";
    default: return "tint";
    }
}

void useProgram(Source source, Vec2 screenSize) {
    static std::map<std::string, GLuint> programs;
    // Keyed by the expression, so Solid and Plain share a program.
    GLuint& program = programs[colorExpression(source)];
    if (!program)
        program =
            compileProgram(kVertexShader, std::string("uniform sampler2D picture; in vec2 uv; in vec4 tint;"
                                                      "out vec4 result;"
                                                      "void main() { vec4 texel = texture(picture, uv); result = ") +
                                              colorExpression(source) + "; }");
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
}

void upload(const std::vector<Vertex>& vertices) {
    static GLuint layout = 0;
    if (!layout) glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    static StreamBuffer buffer;
    // Must come before the attribute pointers, which record the buffer bound at that moment.
    buffer.fill(GL_ARRAY_BUFFER, vertices);
    const auto attribute = [](GLuint index, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
}

} // namespace

void DrawList::use(Source source, const Texture* texture) {
    // A batch ends only when source or texture changes; merging across others would alter what
    // covers what.
    if (batches_.empty() || batches_.back().source != source || batches_.back().texture != texture)
        batches_.push_back({source, texture});
}

void DrawList::usePlain(float areaPixels, bool solid) {
    if (areaPixels > kLargeAreaPixels) use(solid ? Source::Solid : Source::Plain);
    else if (batches_.empty() || batches_.back().source != Source::Plain) use(Source::Atlas);
}

void DrawList::add(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
    batches_.back().count += 3;
}

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
}

void DrawList::draw(Vec2 screenSize) const {
    if (vertices_.empty()) return;
    glViewport(0, 0, GLsizei(screenSize.x), GLsizei(screenSize.y));
    // The source factor is one because alpha is already multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    upload(vertices_);
    int first = 0;
    for (const Batch& batch : batches_) {
        const bool plain = batch.source == Source::Solid || batch.source == Source::Plain;
        // Plain shapes can go through the atlas because their coordinate points at its white,
        // which leaves the tint unchanged.
        const Source source = plain && heldBack != HeldBack::Nothing ? Source::Atlas : batch.source;
        if (source == Source::Solid) glDisable(GL_BLEND);
        else glEnable(GL_BLEND);
        useProgram(source, screenSize);
        if (batch.texture) bindTexture(*batch.texture, 0);
        else glBindTexture(GL_TEXTURE_2D, Atlas::shared().glTexture());
        glDrawArrays(GL_TRIANGLES, first, batch.count);
        // Batches lie end to end in the vertices, so their counts add up to the next start.
        first += batch.count;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace brontar::ui
