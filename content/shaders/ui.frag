precision highp float;

uniform sampler2D picture;

in vec2 pieceUv;
in vec4 tint;

out vec4 fragment;

void main() {
    fragment = texture(picture, pieceUv) * tint;
}
