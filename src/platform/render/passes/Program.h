// A shader program whose uniforms are set by name.
#pragma once

#include "platform/core/Maths.h"
#include "platform/render/Gl.h"

#include <map>

namespace brontar {

class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource)
        : name_(compileProgram(vertexSource, fragmentSource)) {}

    void use() const { glUseProgram(name_); }
    /// The names must be literals. One that this program lacks is ignored.
    void set(std::string_view uniform, int value) { glUniform1i(find(uniform), value); }
    void set(std::string_view uniform, float value) { glUniform1f(find(uniform), value); }
    void set(std::string_view uniform, Vec2 value) { glUniform2fv(find(uniform), 1, &value.x); }
    void set(std::string_view uniform, Vec3 value) { glUniform3fv(find(uniform), 1, &value.x); }
    void set(std::string_view uniform, Vec4 value) { glUniform4fv(find(uniform), 1, &value.x); }
    void set(std::string_view uniform, const Mat4& value) { glUniformMatrix4fv(find(uniform), 1, false, &value[0].x); }

private:
    GLint find(std::string_view uniform) {
        const auto [place, fresh] = locations_.try_emplace(uniform);
        if (fresh) place->second = glGetUniformLocation(name_, uniform.data());
        return place->second;
    }

    GLuint name_;
    std::map<std::string_view, GLint> locations_;
};

inline void setEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Points an attribute of the bound vertex array into the bound buffer. Whole numbers are read as fractions.
inline void setAttribute(GLuint index, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

/// For a buffer filled once, or seldom; one filled every frame is a `StreamBuffer`.
template <class T>
void fillBuffer(GLenum kind, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

} // namespace brontar
