/*
 * Turns textures, shader sources and per-frame data into GL objects. Binding a texture or a target
 * goes through TextureStorage::of, which creates the GL name on first use and uploads the pixels
 * again after a change, with mipmaps made on the CPU. Several choices hang on whether the driver
 * draws in software, which is asked once and remembered, so a context must be current by then. GL
 * names held in storage are deleted only while the context is alive.
 */
#include "platform/render/Gl.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace brontar {

// The GL names behind a texture, shared by its unchanged copies and deleted with the last holder.
// The framebuffer and depth names stay 0 until bindTarget makes them, and GL ignores a 0 when
// deleting.
struct TextureStorage {
    GLuint name = 0, framebuffer = 0, depth = 0;
    // What bindTexture last applied to this name, so that it can skip setting the same parameters
    // again.
    Sampling sampling;

    TextureStorage() { glGenTextures(1, &name); }
    ~TextureStorage() {
        if (!contextAlive) return;
        glDeleteTextures(1, &name);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depth);
    }

    static TextureStorage& of(const Texture& texture);
};

namespace {

/// Hands back a shader or program if it was built without fault.
template <auto GetStatus, auto GetLog>
GLuint checked(GLuint name, GLenum status) {
    // Starting from 0 means that a query which writes nothing counts as a failure.
    GLint built = 0;
    GetStatus(name, status, &built);
    if (built) return name;
    char message[2048] = "";
    GetLog(name, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("a shader is at fault: ") + message);
}

GLuint compileStage(GLenum stage, std::string_view body) {
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return checked<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS);
}

using Pixels = std::vector<std::uint8_t>;

/// The next mipmap level: each pixel read linearly at its centre, clamped at the edges, as the driver's own blit
/// would. Made here because a software rasteriser first compiles a program for that blit, which costs more than all
/// the pixels.
Pixels halved(const Pixels& from, int width, int height) {
    // A side of 1 stays 1, so a long thin image goes on shrinking along its other side.
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    Pixels to(std::size_t(halfWidth) * std::size_t(halfHeight) * 4);
    std::uint8_t* out = to.data();
    if (width % 2 == 0 && height % 2 == 0) {
        // Then each pixel is the mean of a square of four, which comes to the same, and much sooner.
        const auto at = [&](int y, int x) { return &from[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; };
        // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2 and 2 sum to 7 and give 2,
        // where plain division would give 1.
        for (int y = 0; y < height; y += 2)
            for (int x = 0; x < width; x += 2)
                for (std::size_t channel = 0; channel < 4; ++channel)
                    *out++ = std::uint8_t((at(y, x)[channel] + at(y, x + 1)[channel] + at(y + 1, x)[channel] +
                                           at(y + 1, x + 1)[channel] + 2) /
                                          4);
        return to;
    }
    // Where each half's pixel centre falls: between two source pixels, and how far towards the second.
    struct Tap {
        std::array<int, 2> between;
        float towardsSecond;
    };
    const auto reach = [](int size, int half) {
        std::vector<Tap> taps;
        for (int at = 0; at < half; ++at) {
            // For a side of 5 halved to 2, the centres fall at 0.75 and 3.25: the first pixel
            // mixes 0 and 1, three quarters towards 1, and the second mixes 3 and 4, a quarter
            // towards 4. A side of 1 gives 0, and both taps then read that one pixel.
            const float centre = (float(at) + 0.5f) * float(size) / float(half) - 0.5f;
            const int first = std::clamp(int(std::floor(centre)), 0, size - 1);
            taps.push_back({{first, std::min(first + 1, size - 1)}, std::clamp(centre - float(first), 0.0f, 1.0f)});
        }
        return taps;
    };
    const auto columns = reach(width, halfWidth), rows = reach(height, halfHeight);
    for (const auto& [row, down] : rows)
        for (const auto& [column, across] : columns) {
            // Here y and x are not coordinates but 0 or 1, choosing between the two taps of the
            // row and of the column.
            const auto at = [&](int y, int x) {
                return &from[(std::size_t(row[y]) * std::size_t(width) + std::size_t(column[x])) * 4];
            };
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const float top = std::lerp(float(at(0, 0)[channel]), float(at(0, 1)[channel]), across);
                const float bottom = std::lerp(float(at(1, 0)[channel]), float(at(1, 1)[channel]), across);
                *out++ = std::uint8_t(std::lerp(top, bottom, down) + 0.5f);
            }
        }
    return to;
}

void upload(const Texture& texture) {
    const bool smooth = texture.filter == Texture::Filter::Smooth;
    const bool mipmaps = texture.mipmaps && !texture.isTarget();
    // A target has its store filled with zeros, since passing no data would leave its contents
    // undefined. For other textures this stays empty.
    const std::vector<std::uint8_t> blank(texture.isTarget() ? std::size_t(texture.width() * texture.height()) * 4 : 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 (texture.isTarget() ? blank : texture.pixels()).data());
    if (mipmaps) {
        Pixels level;
        // The chain must run down to 1 x 1, or GL treats the texture as incomplete under a mipmap
        // filter. An 8 x 2 image gets levels of 4 x 1, 2 x 1 and 1 x 1.
        for (int width = texture.width(), height = texture.height(), depth = 1; width > 1 || height > 1; ++depth) {
            // Each level is made from the one before. The new pixels are finished before they
            // replace `level`, so reading from it here is sound.
            level = halved(depth == 1 ? texture.pixels() : level, width, height);
            width = std::max(width / 2, 1);
            height = std::max(height / 2, 1);
            glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        }
    }

    // Blending two levels doubles what a texture costs a software rasteriser.
    const GLint smoothMipmaps = isSoftwareGl() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLint plain = smooth ? GL_LINEAR : GL_NEAREST;
    // Without mipmaps the filter must not ask for them, as the missing levels would make the
    // texture incomplete.
    const GLint shrunk = !mipmaps ? plain : smooth ? smoothMipmaps : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::string_view glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Stays at 1 in software or without the extension, and bindTexture then leaves the anisotropy
// parameter alone, which GL would not know.
float mostAnisotropy() {
    static const float most = [] {
        GLfloat limit = 1;
        if (!isSoftwareGl() && glText(GL_EXTENSIONS).find("texture_filter_anisotropic") != std::string_view::npos)
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &limit);
        return limit;
    }();
    return most;
}

} // namespace

// Every use of a texture's GL name comes through here, so that pending changes are uploaded first.
// An upload leaves the texture bound to whichever unit is active.
TextureStorage& TextureStorage::of(const Texture& texture) {
    // A copy of a texture shares its storage only until one of them changes.
    if (!texture.storage_ || (texture.stale_ && texture.storage_.use_count() > 1)) {
        watchForExit();
        texture.storage_ = std::make_shared<TextureStorage>();
    }
    // Reading and clearing the flag in one step gives one upload for each change, however often
    // the texture is bound.
    if (std::exchange(texture.stale_, false)) {
        glBindTexture(GL_TEXTURE_2D, texture.storage_->name);
        upload(texture);
    }
    return *texture.storage_;
}

void StreamBuffer::restart(GLenum kind, std::size_t bytes) {
    glBindBuffer(kind, name_);
    if (bytes <= capacity_ && isSoftwareGl()) return;
    // Doubling keeps regrowth rare: 5000 bytes get a store of 8192, and the capacity never
    // shrinks. Zero bytes round up to 1.
    capacity_ = std::max(capacity_, std::bit_ceil(bytes));
    glBufferData(kind, GLsizeiptr(capacity_), nullptr, GL_DYNAMIC_DRAW);
}

void StreamBuffer::fill(GLenum kind, const void* data, std::size_t bytes) {
    restart(kind, bytes);
    if (bytes > 0) glBufferSubData(kind, 0, GLsizeiptr(bytes), data);
}

void watchForExit() {
    // The static registers the handler once, however often this is called. Statics fully
    // constructed before that first call are destroyed after the handler has run, and so find
    // `contextAlive` false.
    [[maybe_unused]] static const int registered = std::atexit([] { contextAlive = false; });
}

GLuint compileProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const GLuint shader :
         {compileStage(GL_VERTEX_SHADER, vertexSource), compileStage(GL_FRAGMENT_SHADER, fragmentSource)}) {
        glAttachShader(program, shader);
        // An attached shader is only marked here, and goes when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return checked<glGetProgramiv, glGetProgramInfoLog>(program, GL_LINK_STATUS);
}

void bindTexture(const Texture& texture, int unit, Sampling sampling) {
    constexpr int kCoarsestSideBits = 6; // nothing is made coarser than 32 pixels
    // The unit comes first because the upload inside TextureStorage::of binds to the active one.
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    TextureStorage& storage = TextureStorage::of(texture);
    glBindTexture(GL_TEXTURE_2D, storage.name);
    if (!texture.mipmaps || std::exchange(storage.sampling, sampling) == sampling) return;
    // A 256 x 128 texture has a shorter side of 8 bits, which leaves 2 levels to spare: level 2 is
    // 64 x 32. Asking to skip 3 therefore skips 2, and a side under 64 skips none.
    const int spareLevels =
        int(std::bit_width(unsigned(std::min(texture.width(), texture.height())))) - kCoarsestSideBits;
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, float(std::clamp(spareLevels, 0, sampling.skippedLevels)));
    if (mostAnisotropy() > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(sampling.anisotropy, mostAnisotropy()));
}

void bindTarget(const Texture& target) {
    TextureStorage& storage = TextureStorage::of(target);
    // A framebuffer made earlier already has its attachments, so binding is enough. Either way it
    // is left bound.
    if (storage.framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, storage.framebuffer);
    glGenRenderbuffers(1, &storage.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width(), target.height());
    glGenFramebuffers(1, &storage.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, storage.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage.name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, storage.depth);
}

bool isSoftwareGl() {
    static const bool software =
        std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                            [](const char* mark) { return glText(GL_RENDERER).find(mark) != std::string_view::npos; });
    return software;
}

void handOverInSoftware() {
    if (isSoftwareGl()) glFlush();
}

} // namespace brontar
