precision highp float;

uniform sampler2D picture;
uniform vec2 pixelSize;

in vec2 uv;

out vec4 pixel;

vec4 At(vec2 offset) {
    return textureLod(picture, uv + offset * pixelSize, 0.0);
}

// Pixels are shaded in blocks of two by two. Each reads the brightness at its outer corner, and the derivatives share
// the four readings, which gives the block the slope of the sixteen pixels around it for one read each.
vec2 Slope() {
    vec2 outwards = vec2(ivec2(gl_FragCoord.xy) & 1) - 0.5;
    float brightness = dot(At(outwards), vec4(0.35, 0.5, 0.15, 0.3));
    float twist = dFdy(dFdx(brightness));
    return vec2(dFdx(brightness), dFdy(brightness)) - twist * outwards.yx;
}

void main() {
    vec2 slope = Slope();
    // The straighter an edge runs along a row or column, the longer its steps, and the farther to reach.
    vec2 along = vec2(-slope.y, slope.x) / (min(abs(slope.x), abs(slope.y)) * 2.0 + 0.03);
    along *= min(1.0, 1.4 / max(length(along), 1e-3));
    pixel = (At(along) + At(-along)) * 0.5;
}
