uniform mat4 toClip;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

out vec2 pieceUv;
out vec4 tint;

void main() {
    pieceUv = uv;
    tint = color;
    gl_Position = toClip * vec4(position, 0.0, 1.0);
}
