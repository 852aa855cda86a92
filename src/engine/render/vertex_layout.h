#pragma once

#include <GLES3/gl3.h>

#include <span>

// Private to this folder: setting up vertex arrays.
namespace Quorvane {

// Makes a vertex array with a buffer for vertices and one for indices, and leaves all three bound.
inline GLuint MakeVertexArray(GLuint (&buffers)[2]) {
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    return vertexArray;
}

void Fill(GLenum target, const auto& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

// Whole numbers reach the shader as shares of their type's range, unless they are not `normalised`.
template <class Vertex>
void DescribeAttribute(GLuint index, GLint size, std::size_t offset, GLenum type = GL_FLOAT, bool normalised = true) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalised && type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace Quorvane
