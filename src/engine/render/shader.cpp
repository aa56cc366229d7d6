/*
 * Compiles two shader bodies and links them into one program, which the object owns. Compiling is
 * not checked on its own: a broken stage makes the link fail, and the exception then carries the
 * remarks of both stages and of the linker.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

/// Gives the compiler's remarks.
std::string AttachStage(GLuint program, GLenum stage, std::string_view body) {
    // The version has to be the first line of a shader, so the bodies must not bring one of their
    // own.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the stage for deletion; GL keeps it for as long as the program it is attached to.
    glDeleteShader(shader);
    return log;
}

} // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : _program(glCreateProgram()) {
    std::string remarks = AttachStage(_program, GL_VERTEX_SHADER, vertexSource);
    remarks += AttachStage(_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(_program, sizeof log, nullptr, log);
    // The destructor does not run when a constructor throws.
    glDeleteProgram(_program);
    throw std::runtime_error("Cannot build a shader: " + remarks + log);
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

int Shader::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

} // namespace engine
