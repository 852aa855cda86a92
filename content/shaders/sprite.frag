uniform sampler2D atlas;

in vec2 uv;
in vec4 tint;

out vec4 pixel;

void main() {
    pixel = texture(atlas, uv) * tint;
}
