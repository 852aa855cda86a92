// In front of every shader of the world. Colours are linear until `Display`.
precision highp float;

layout(std140) uniform Scene {
    mat4 toClip;
    mat4 toShadow;
    vec3 eye;
    float time;
    vec3 toSun;
    float saturation;
    vec3 sunColour;
    float fogStart;
    vec3 skyLight;
    float fogDepth;
    vec3 groundLight;
    vec3 skyHorizon;
    vec3 skyZenith;
    vec3 fogColour;
};

// The air brightens towards the sun, alike in the sky and in the fog.
vec3 SunHaze(vec3 direction) {
    float near = max(dot(direction, toSun), 0.0);
    near *= near;
    near *= near;
    return sunColour * (0.1 * near + 0.3 * near * near * near * near);
}

vec3 SkyColour(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    return mix(skyZenith, skyHorizon, low * low * low) + SunHaze(direction);
}

float FogAt(float distance) {
    return clamp((distance - fogStart) / fogDepth, 0.0, 1.0);
}

vec3 Graded(vec3 colour) {
    return max(mix(vec3(dot(colour, vec3(0.2126, 0.7152, 0.0722))), colour, saturation), 0.0);
}

// Close to sRGB, without a power.
vec3 Display(vec3 colour) {
    colour = min(colour, 1.0);
    vec3 root = sqrt(colour);
    return root * (1.13 - 0.13 * root);
}
