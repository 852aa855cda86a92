layout(location = 0) in vec3 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 colour;

out vec2 uv;
out vec4 tint;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = atlasPoint;
    tint = vec4(Graded(colour.rgb), colour.a) * (1.0 - FogAt(distance(position, eye)));
}
