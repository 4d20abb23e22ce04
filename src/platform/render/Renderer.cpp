#include "platform/render/Renderer.h"

#include "platform/render/Gl.h"
#include "platform/render/Stage.h"

namespace brontar {

Renderer::Renderer(World& world) : world_(world), stage_(std::make_unique<Stage>()) {}

Renderer::~Renderer() = default;

void Renderer::draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, world_.screen().width(), world_.screen().height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace brontar
