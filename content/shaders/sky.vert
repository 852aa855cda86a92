layout(location = 0) in vec3 direction;

out vec3 colour;

void main() {
    // Round the eye, and just short of the farthest depth.
    vec4 clip = toClip * vec4(eye + direction * 100.0, 1.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    colour = Display(Graded(SkyColour(direction)));
}
