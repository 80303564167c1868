/*
 * Builds a GL program from two shader sources and reports driver errors through the log. The
 * GlProgram constructor runs Compile for each stage and links only if both succeeded; m_id is set
 * after a good link and otherwise stays 0. CheckGlErrors stands apart and can be called after any
 * group of GL calls.
 */
#include "engine/rendering/gl/gl_program.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

// Shaders and programs have separate query functions, so the flag must match the object. The
// reported length counts the terminating zero; returning through c_str() drops it, and an empty
// log gives an empty string.
std::string InfoLog(const GLuint object, const bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data()) : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

GLuint Compile(const std::string_view name, const GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    Log::Error(std::string("Shader ") + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(const std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex stage failed, so one run logs the errors of both.
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex != 0 && fragment != 0) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE) {
            m_id = program;
        } else {
            Log::Error(std::string("Shader ") + std::string(name) + " does not link: " + InfoLog(program, true));
            glDeleteProgram(program);
        }
    }
    // A linked program keeps its attached shaders alive, so these deletes take effect when the
    // program goes.
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (m_id != 0) glDeleteProgram(m_id);
}

void CheckGlErrors([[maybe_unused]] const std::string_view pass) {
#ifndef NDEBUG
    // One glGetError call returns one flag, so it loops until none is left. Errors raised earlier
    // and not yet collected are logged under this pass too.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        Log::Error("GL error " + std::to_string(error) + " after the " + std::string(pass) + " pass");
    }
#endif
}

}  // namespace engine
