#ifndef DEPTH_ONLY
in vec4 sunlit;
out vec4 pixel;
#endif

#if defined(EFFECTS) || defined(WATER)
in vec3 worldPoint;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 shaded;
in vec3 shadowPoint;

// Pixels are shaded in blocks of two by two. Each reads the map a little to its own side, and the derivatives give all
// of them the mean: four reads' softness for the price of one. Far away, where texels are small, a pixel keeps its own.
float Sunlight() {
    vec2 side = vec2(ivec2(gl_FragCoord.xy) & 1) - 0.5;
    float texel = 1.0 / float(textureSize(shadowMap, 0).x);
    vec2 footprint = fwidth(shadowPoint.xy);
    float near = clamp(1.5 - (footprint.x + footprint.y) / texel * 0.6, 0.0, 1.0);
    vec2 aside = (side * 1.25 + vec2(side.y, -side.x) * 0.6) * texel * near;

    float own = textureLod(shadowMap, shadowPoint + vec3(aside, 0.0), 0.0);
    float row = own - dFdx(own) * side.x;
    return clamp(mix(own, row - dFdy(row) * side.y, near), 0.0, 1.0);
}
#endif

#ifdef EFFECTS
uniform float _Cutout_Height;
uniform float feetHeight;
uniform float _FresnelPower;
uniform vec4 fresnelColour;
in float rim;

const vec3 kCutColour = vec3(0.55, 0.95, 1.0);

// Metres below the ragged cut, which runs from above the head at 2 to below the feet at -2.
float BelowCut() {
    vec3 wave = abs(fract(worldPoint * 4.0 + worldPoint.zxy * 2.3) - 0.5);
    float cut = _Cutout_Height < 2.0 ? feetHeight + 1.1 + 0.65 * _Cutout_Height : 1e6;
    return cut - worldPoint.y + 0.2 * (wave.x + wave.z - 0.5);
}
#endif

#ifdef WATER
// A wave from -1 to 1 for each component, of period 1.
vec4 Waves(vec4 phase) {
    vec4 saw = abs(fract(phase) * 2.0 - 1.0);
    return saw * saw * (6.0 - 4.0 * saw) - 1.0;
}

vec3 Water(vec3 body, float sunlight) {
    float distance = length(worldPoint - eye);
    vec3 sight = (worldPoint - eye) / distance;
    vec4 swell = Waves(worldPoint.x * vec4(0.11, -0.07, 0.23, -0.37) + worldPoint.z * vec4(0.05, 0.13, -0.29, -0.17) +
                       time * vec4(0.15, 0.2, 0.25, 0.35));
    vec4 ripple = Waves(swell * 0.22 + worldPoint.zxzx * vec4(0.31, 0.27, -0.53, 0.61) + time * 0.1);
    vec2 slope = (swell.xy + swell.zw * 0.6 + ripple.xy * 0.5 + ripple.zw * 0.35) * 2.0 / (distance + 30.0);
    vec3 mirrored = reflect(sight, normalize(vec3(slope.x, 1.0, slope.y)));

    float grazing = 1.0 - abs(mirrored.y);
    grazing *= grazing;
    vec3 colour = mix(body * (1.0 + 2.0 * slope.x), SkyColour(mirrored), 0.04 + 0.55 * grazing * grazing);
    colour += sunColour * sunlight * smoothstep(0.988, 0.996, dot(mirrored, toSun));
    return Display(Graded(mix(colour, fogColour + SunHaze(sight), FogAt(distance))));
}
#endif

void main() {
#ifdef EFFECTS
    float belowCut = BelowCut();
    if (belowCut < 0.0) discard;
#endif

#ifndef DEPTH_ONLY
    float sunlight = 1.0;
    pixel = sunlit;
#ifdef SHADOWED
    sunlight = Sunlight();
    pixel.rgb = mix(shaded, sunlit.rgb, sunlight);
#endif
#ifdef WATER
    pixel.rgb = Water(pixel.rgb, sunlight);
#endif
#ifdef EFFECTS
    float fresnel = min(pow(max(rim, 1e-3), _FresnelPower), 1.0) * fresnelColour.a;
    pixel = mix(pixel, vec4(Display(fresnelColour.rgb), 1.0), fresnel);
    pixel = mix(vec4(kCutColour, 1.0), pixel, smoothstep(0.03, 0.12, belowCut));
#endif
#endif
}
