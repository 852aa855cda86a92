// All the light is worked out here, once in the sun and once in shade, so that a pixel only has to choose between them.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 glow;
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;
layout(location = 6) in vec4 canopy;

uniform mat3x4 placements[BONES];
uniform mat4 toSunClip;
uniform vec4 teamColour;
uniform vec4 tint;
uniform vec3 _EmmisiveColor;

invariant gl_Position;
#ifndef DEPTH_ONLY
out vec4 sunlit;
#endif
#ifdef SHADOWED
out vec3 shaded;
out vec3 shadowPoint;
#endif
#if defined(EFFECTS) || defined(WATER)
out vec3 worldPoint;
#endif
#ifdef EFFECTS
out float rim;
#endif

const float kShadowLift = 0.05;  // metres off the surface, which keeps it out of its own shadow

// Metres from the eye within which these are clipped away.
const float kLeafClearance = 3.0;
const float kFigureClearance = 0.7;

// The two heaviest bones carry a vertex.
mat3x4 Placement() {
#ifdef SKINNED
    ivec2 index = ivec2(bones.xy * 255.0 + 0.5);
    return placements[index.x] * (1.0 - weights.y) + placements[index.y] * weights.y;
#else
    return placements[0];
#endif
}

// Puts what lies within `clearance` of the eye before the near plane.
vec4 ClippedNear(vec4 clip, float distance, float clearance) {
    return vec4(clip.xy, min(clip.z, (distance - clearance) * 8.0 - clip.w), clip.w);
}

#ifdef CANOPY
const float kCanopyGone = 0.5;  // metres from the eye to the sphere around a piece of canopy, at which it is gone

// The camera can come under the crown of a tree, whose pieces then shrink into their middles rather than fill the
// picture. What is left of a piece stays within its sphere, which the eye never enters while any of it is left.
vec3 OutOfTheWay(vec3 point, mat3x4 placement) {
    if (canopy.w == 0.0) return point;
    vec3 centre = vec4(canopy.xyz * 0.1, 1.0) * placement;
    float radius = canopy.w * 0.1 * length(vec4(1.0, 0.0, 0.0, 0.0) * placement);
    float kept = smoothstep(kCanopyGone, CANOPY_FADE, length(centre - eye) - radius);
    return mix(centre, point, kept);
}
#endif

// Leaves stir in the wind. The camera passes through them and through flames, so those right in front of it are
// clipped away.
vec4 LeafToClip(vec3 point, float distance) {
    vec2 gust = abs(fract(time * vec2(0.31, 0.23) + (point.xz + point.y) * 0.12) * 2.0 - 1.0);
    point.xz += (gust * gust * (3.0 - 2.0 * gust) - 0.5) * 0.07 * normal.w;
    vec4 clip = toClip * vec4(point, 1.0);
    bool glows = dot(glow.rgb, glow.rgb) > 0.0;
    return normal.w > 0.5 || glows ? ClippedNear(clip, distance, kLeafClearance) : clip;
}

void main() {
    mat3x4 placement = Placement();
    vec3 point = vec4(position, 1.0) * placement;
#ifdef CANOPY
    point = OutOfTheWay(point, placement);
#endif
    vec3 facing = normalize(vec4(normal.xyz, 0.0) * placement);
    float distance = length(point - eye);
    vec3 sight = (point - eye) / distance;
    float edge = 1.0 - abs(dot(facing, sight));
#if defined(EFFECTS) || defined(WATER)
    worldPoint = point;
#endif
#ifdef EFFECTS
    rim = edge;
#endif

#ifdef DEPTH_ONLY
    gl_Position = toSunClip * vec4(point, 1.0);
#else
#if defined(SCENERY)
    gl_Position = LeafToClip(point, distance);
#elif defined(SKINNED)
    // A wall can squeeze the camera into the head of the character that it follows.
    gl_Position = ClippedNear(toClip * vec4(point, 1.0), distance, kFigureClearance);
#else
    gl_Position = toClip * vec4(point, 1.0);
#endif
    vec3 paint = colour.rgb * tint.rgb * mix(vec3(1.0), teamColour.rgb, glow.a);
    paint *= 1.0 - 0.7 * min(length(_EmmisiveColor), 1.0);
    vec3 ambient = paint * mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + glow.rgb;
    vec3 direct = paint * sunColour * max(dot(facing, toSun), 0.0);
#ifndef SCENERY
    // What moves gets a little light from the viewer and a rim, to stand out against the map.
    ambient += paint * (skyLight + sunColour) * 0.12 * (1.0 - edge) + (paint + 0.12) * skyHorizon * 0.3 * edge * edge * edge;
#endif
    float opacity = colour.a * tint.a;

#ifdef WATER
    sunlit = vec4(ambient + direct, opacity);
#ifdef SHADOWED
    shaded = ambient;
#endif
#else
    float fog = FogAt(distance);
    ambient = mix(ambient, fogColour + SunHaze(sight), fog);
    sunlit = vec4(Display(Graded(ambient + direct * (1.0 - fog)) + _EmmisiveColor), 1.0) * opacity;
#ifdef SHADOWED
    shaded = Display(Graded(ambient) + _EmmisiveColor) * opacity;
#endif
#endif
#ifdef SHADOWED
    shadowPoint = (toShadow * vec4(point + facing * kShadowLift, 1.0)).xyz;
#endif
#endif
}
