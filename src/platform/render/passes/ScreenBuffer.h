// Where the screen's cameras draw: the screen itself, or a multisampled buffer that is then copied onto it.
#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"

#include <array>

namespace brontar {

class ScreenBuffer {
public:
    void begin(int width, int height, const Quality& quality);
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? multisampled_ : 0); }
    /// Leaves the picture on the screen, and the screen bound.
    void finish() const;

private:
    void allocate();

    int width_ = 0, height_ = 0, samples_ = 0;
    GLuint multisampled_ = 0, resolved_ = 0;
    std::array<GLuint, 3> renderbuffers_{};
};

} // namespace brontar
