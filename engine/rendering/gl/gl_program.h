#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace engine {

// A linked GL program. A compile or link error is logged with the driver's message and leaves
// the program invalid (0), which draws nothing.
class GlProgram {
public:
    GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return m_id; }
    bool valid() const { return m_id != 0; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_id, name); }

private:
    GLuint m_id = 0;
};

// In debug builds, logs every pending GL error with the pass that raised it.
void CheckGlErrors(std::string_view pass);

}  // namespace engine
