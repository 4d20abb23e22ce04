/*
 * Smooths the edges of the screen's picture by drawing it multisampled, or draws straight onto
 * framebuffer 0 when no samples are wanted or to be had. For each picture begin() settles size and
 * sample count, bind() picks the target from them, and finish() copies the result across.
 * allocate() leaves its own framebuffer bound, so bind() must come after begin().
 */
#include "platform/render/passes/ScreenBuffer.h"

namespace brontar {

void ScreenBuffer::begin(int width, int height, const Quality& quality) {
    GLint most = 0;
    if (!isSoftwareGl() || quality.antiAliasingInSoftware) glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A wanted 4 with a limit of 8 gives 4. Where the limit was not asked for, `most` is still 0,
    // so the same 4 gives 0 and no buffer is used.
    const int samples = quality.antiAliasing > 1 ? std::min(quality.antiAliasing, most) : 0;
    if (width == width_ && height == height_ && samples == samples_) return;
    width_ = width;
    height_ = height;
    samples_ = samples;
    // The size is kept even without samples, because finish() sets the viewport from it.
    if (samples_ > 0) allocate();
}

void ScreenBuffer::allocate() {
    // The names are made once; later calls only give the same renderbuffers new storage.
    if (!multisampled_) {
        glGenFramebuffers(1, &multisampled_);
        glGenFramebuffers(1, &resolved_);
        glGenRenderbuffers(GLsizei(renderbuffers_.size()), renderbuffers_.data());
    }
    const auto attach = [&](GLuint framebuffer, GLenum point, GLuint renderbuffer, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, renderbuffer);
    };
    attach(multisampled_, GL_COLOR_ATTACHMENT0, renderbuffers_[0], GL_RGBA8, samples_);
    attach(multisampled_, GL_DEPTH_ATTACHMENT, renderbuffers_[1], GL_DEPTH_COMPONENT24, samples_);
    attach(resolved_, GL_COLOR_ATTACHMENT0, renderbuffers_[2], GL_RGBA8, 0);
}

void ScreenBuffer::finish() const {
    const auto copy = [&](GLuint from, GLuint to) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (samples_ > 0) {
        // Samples can only be resolved into the same format, which the screen need not have.
        copy(multisampled_, resolved_);
        copy(resolved_, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
}

} // namespace brontar
