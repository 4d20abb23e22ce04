// GL helpers for the platform's own drawing code; not for the floors above. All need a current context.
//
// The renderer leaves framebuffer 0 bound with the whole screen as its viewport, no vertex array bound, texture unit 0
// active, and depth test, culling, blending and scissor off. It relies on no state that others leave.
#pragma once

#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <string_view>
#include <vector>

namespace brontar {

/// The sources come without a version line or a default precision. Throws with the compiler's message.
GLuint compileProgram(std::string_view vertexSource, std::string_view fragmentSource);

/// How a texture is read in the 3D picture.
struct Sampling {
    /// How many of the finest mipmap levels are left out.
    int skippedLevels = 0;
    float anisotropy = 1;
    bool operator==(const Sampling&) const = default;
};
void bindTexture(const Texture& texture, int unit, Sampling sampling = {});

/// Binds the framebuffer of a `Texture::target`, with a depth buffer.
void bindTarget(const Texture& target);

/// A buffer written again every frame. When the CPU draws, its store is a block of the process's own heap, and stores
/// freed and made again at each frame's new size leave holes that the heap keeps for good; so there the store is made
/// only to grow, by doublings, and is otherwise written over in place. A GPU is handed a fresh store each time, as
/// before, so as not to wait for a frame that still draws from the old one.
class StreamBuffer {
public:
    StreamBuffer() { glGenBuffers(1, &name_); }
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    GLuint name() const { return name_; }
    std::size_t capacity() const { return capacity_; }
    /// Binds it to `kind`, with room for at least so many bytes, and gives up what it held.
    void restart(GLenum kind, std::size_t bytes);
    /// Binds it to `kind` and puts the bytes at its start.
    void fill(GLenum kind, const void* data, std::size_t bytes);
    template <class T>
    void fill(GLenum kind, const std::vector<T>& items) {
        fill(kind, items.data(), items.size() * sizeof(T));
    }

private:
    GLuint name_ = 0;
    std::size_t capacity_ = 0;
};

/// True when the CPU does the drawing, so that every pixel counts.
bool isSoftwareGl();

/// A software rasteriser bins what it is given and draws none of it before a flush, so a frame handed over whole
/// would leave its threads idle while the CPU prepares it, and the CPU idle while they draw. Handing work over as it
/// goes has them draw one part while the next is prepared. A GPU needs no such help.
void handOverInSoftware();

/// What a frame leaves out so as not to wait for programs. A software rasteriser compiles a program when it first draws
/// with it, at up to a tenth of a second each, so a host that wants its first pictures soon holds some back for them.
enum class HeldBack {
    Nothing,
    /// The programs that only draw faster what another one draws too: the canvas's plain shapes read the atlas's white.
    FasterPrograms,
    /// Those, and the 3D picture: the screen shows only the background of its first camera.
    Scene,
};
inline HeldBack heldBack = HeldBack::Nothing;

/// Static meshes and textures die after the driver has shut down, and must then leave their GL names alone.
/// Whoever makes such a name calls `watchForExit`, and deletes it only while `contextAlive`.
inline bool contextAlive = true;
void watchForExit();

} // namespace brontar
