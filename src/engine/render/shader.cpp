/*
 * Compiles a vertex and a fragment shader from content files and links them into one program,
 * which the object owns until it is destroyed. A failure at either stage is thrown with the
 * driver's log.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include "engine/content/content.h"

namespace Quorvane {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& path, const std::string& defines) {
    // GLSL wants the version line first, so it is added here, ahead of the defines. The `#line`
    // makes errors count from the top of the file itself.
    const std::string source = fmt::format("#version 300 es\n{}\n#line 1\n{}", defines, Service<Content>().Read(path));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it for deletion: it lives on while attached, so its status can still be read
    // below.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char problem[1024] = {};
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    throw ContentError(path, problem);
}

}  // namespace

Shader::Shader(const std::string& name, const std::string& defines) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, "shaders/" + name + ".vert", defines);
    Attach(program, GL_FRAGMENT_SHADER, "shaders/" + name + ".frag", defines);
    glLinkProgram(program);

    GLint linked = 0;
    // Catches what neither stage shows alone, such as mismatched inputs and outputs.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char problem[1024] = {};
    glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
    throw ContentError("shaders/" + name, problem);
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::Use() const {
    glUseProgram(program);
}

int Shader::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}

}  // namespace Quorvane
