/*
 * Builds a GL program from two shader sources and sets its uniforms. The constructor compiles and
 * attaches both stages, then links them, and turns a failure of either step into an exception that
 * carries GL's log. Use() has to come before Set(), since the glUniform calls write to whichever
 * program is current.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace {

constexpr int LOG_SIZE = 2048;

// Puts the shared header before the source, compiles it and attaches it to `program`. GLSL ES
// wants the #version line first, so sources must not carry their own.
void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[LOG_SIZE] = "";
    glGetShaderInfoLog(shader, LOG_SIZE, nullptr, log);
    glAttachShader(program, shader);
    // A shader that is still attached is only marked here and goes when the program does; its log
    // has been read by now.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, vertexSource);
    Attach(_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[LOG_SIZE] = "";
    glGetProgramInfoLog(_program, LOG_SIZE, nullptr, log);
    throw std::runtime_error(std::string("A shader does not link: ") + log);
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

void Shader::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(_program, name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(_program, name), value);
}

void Shader::Set(const char* name, glm::vec2 value) const {
    glUniform2fv(glGetUniformLocation(_program, name), 1, &value.x);
}

void Shader::Set(const char* name, glm::vec3 value) const {
    glUniform3fv(glGetUniformLocation(_program, name), 1, &value.x);
}

void Shader::Set(const char* name, glm::vec4 value) const {
    glUniform4fv(glGetUniformLocation(_program, name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_program, name), 1, GL_FALSE, &value[0].x);
}
