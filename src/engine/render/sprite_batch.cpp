/*
 * Collects particles, lines and halos as quads in world space, facing the eye unless they lie
 * flat, and sorts them together by depth. A camera's turn starts with `Begin`, which empties the
 * list, then come the `Add` calls in whatever order, then `Finish`. Colours are worked out here on
 * the CPU and premultiplied, so one blend mode serves both smoke that covers and fire that adds
 * light.
 */
#include "engine/render/sprite_batch.h"

#include "engine/render/sprite_atlas.h"

namespace Quorvane {
namespace {

constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr float kHaloStrength = 0.3f;
constexpr float kFarthestHalo = 70;

// With three colours, a share of 0.75 is place 1.5, halfway from the second to the third.
// `colours` must hold at least one; `share` must lie within 0 and 1.
Color ColourAt(const std::vector<Color>& colours, float share) {
    const float place = share * static_cast<float>(colours.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colours[index], colours[std::min(index + 1, colours.size() - 1)], glm::fract(place));
}

// The square root stands in for the sRGB curve: 0.25 becomes 0.5.
Color Encoded(Vec3 linear) {
    const Vec3 encoded = glm::sqrt(glm::min(linear, 1.f));
    return {encoded.r, encoded.g, encoded.b};
}

}  // namespace

void SpriteBatch::Begin(const SceneView& newView) {
    // Only the address is kept, so the view must live until `Finish` is done.
    view = &newView;
    daylight = Encoded(view->atmosphere.sunColour * 0.6f + view->atmosphere.skyLight);
    quads.clear();
}

void SpriteBatch::Add(const ParticleSystem& system) {
    for (const Particle& particle : system.Particles()) {
        const auto age = static_cast<float>(Time().time - particle.birth);
        // A birth may lie ahead of the clock. As the end is left out, the share of life stays
        // below 1, and a life of zero never gets as far as the division.
        if (age >= 0 && age < particle.life) Add(system, particle, age);
    }
}

void SpriteBatch::Add(const ParticleSystem& system, const Particle& particle, float age) {
    const Emitter& emitter = *particle.emitter;
    const float share = age / particle.life;
    // Growth is quick at first and then slows: at half its life a particle has done 1 - 0.5³ =
    // 0.875 of it.
    const float radius = particle.size / 2 * Lerp(emitter.growth.x, emitter.growth.y, 1 - std::pow(1 - share, 3.f));
    const Vec3 centre = system.WorldPosition(particle, age);
    const Vec4 colour =
        Shade(ColourAt(emitter.colours, share) * system.tint, Lerp(emitter.glow.x, emitter.glow.y, share));
    const Quat turn = AngleAxis(particle.angle + particle.spin * age, kForward);

    if (emitter.stretch > 0) {
        // The way covered in the last `stretch` seconds. A young particle looks back to a
        // millisecond before its birth at most, so that at age 0 there is still a direction to
        // stretch along.
        const Vec3 path = centre - system.WorldPosition(particle, std::max(age - emitter.stretch, -1e-3f));
        const Vec3 across = Normalized(glm::cross(path, centre - view->eye)) * radius;
        // Half the path each way from its middle, and a radius more so that the ends stay round.
        AddSprite(emitter.shape, centre - path / 2.f, across, path / 2.f + Normalized(path) * radius, colour, 0);
    } else if (emitter.flat) {
        const Quat facing = system.GetObject().Rotation() * FromToRotation(kForward, emitter.direction) * turn;
        AddSprite(emitter.shape, centre, facing * kRight * radius, facing * kUp * radius, colour, 0);
    } else {
        // Drawn at its near side, a ball is not cut by the ground. It fades before it can fill the screen.
        const float distance = Distance(centre, view->eye);
        // Pulled towards the eye and shrunk by the same factor, it looks just as large. A radius
        // of 1 at distance 6 gives 0.9, which is 0.6 nearer.
        const float nearer = std::max(1 - 0.6f * radius / distance, 0.2f);
        const Quat facing = view->rotation * turn;
        // The fade runs from 2.4 radii away, where it is whole, to 1.2, where it is gone.
        AddSprite(emitter.shape, Lerp(view->eye, centre, nearer), facing * kRight * radius * nearer,
                  facing * kUp * radius * nearer, colour * glm::smoothstep(1.2f, 2.4f, distance / radius),
                  emitter.shape == SpriteShape::Puff ? 0.2f : 0);
    }
}

void SpriteBatch::Add(const LineRenderer& line) {
    const int count = static_cast<int>(line.points.size());
    // Fewer than two points on an open line leave no span, and so nothing to draw.
    const int spans = line.loop ? count : count - 1;
    const auto point = [&](int index) {
        const Vec3 stored = line.points[line.loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
        return line.local ? line.GetObject().ToWorld(stored) : stored;
    };
    const auto corner = [&](int index, float side) {
        // The direction at a point runs from the one before to the one after, so that neighbouring
        // spans share their corners and bend without gaps. At the end of an open line the clamped
        // index makes the point its own neighbour.
        const Vec3 across = Normalized(glm::cross(point(index + 1) - point(index - 1), point(index) - view->eye));
        const Color colour =
            Lerp(line.startColour, line.endColour, static_cast<float>(index) / static_cast<float>(spans));
        // The ribbon's edge is half faded about three quarters of the way out, and 0.65 * 0.75 is
        // about half, so the line looks roughly `width` wide.
        return Corner{point(index) + across * side * line.width * 0.65f, AtlasPoint(SpriteShape::Ribbon, {0, side}),
                      Shade(colour, line.glow)};
    };
    for (int i = 0; i < spans; ++i) {
        const Quad quad{corner(i, -1), corner(i + 1, -1), corner(i + 1, 1), corner(i, 1)};
        // Corners 0 and 2 come from the two ends of the span, so their sum tests both. A position
        // that is not a number would also upset the sort in `Finish`.
        if (IsFinite(quad[0].position + quad[2].position)) quads.push_back(quad);
    }
}

void SpriteBatch::AddHalos(const MeshRenderer& renderer) {
    if (renderer.mesh.halos.empty() || renderer.material.cutoutHeight < Material::kWhole) return;
    const float scale = renderer.GetObject().Scale().y;
    for (const Halo& halo : renderer.mesh.halos) {
        const Vec3 centre = renderer.GetObject().ToWorld(halo.centre);
        const float radius = halo.radius * scale * 2.2f;
        const float distance = Distance(centre, view->eye);
        // It grows in from 3 to 9 of its enlarged radii, so that it does not blind from close by,
        // and goes out between 35 and 70 units.
        const float presence =
            glm::smoothstep(3.f, 9.f, distance / radius) * InverseLerp(kFarthestHalo, kFarthestHalo / 2, distance);
        // Moved to the near side of what glows, or the depth test would cut it there.
        AddSprite(SpriteShape::Glow, MoveTowards(centre, view->eye, halo.radius * scale),
                  view->rotation * kRight * radius, view->rotation * kUp * radius,
                  Shade(Encoded(halo.colour), 1) * kHaloStrength * presence * renderer.material.tint.a, 0);
    }
}

const std::vector<SpriteBatch::Quad>& SpriteBatch::Finish() {
    const Vec3 forward = view->rotation * kForward;
    // The sum of opposite corners is twice the centre. Neither that factor nor the eye's own place
    // changes the order, so both are left in.
    std::ranges::sort(quads, std::greater(),
                      [&](const Quad& quad) { return glm::dot(quad[0].position + quad[2].position, forward); });
    return quads;
}

void SpriteBatch::AddSprite(SpriteShape shape, Vec3 centre, Vec3 across, Vec3 along, Vec4 colour, float shading) {
    // Written as a negation so that a colour that is not a number is dropped too.
    if (!(Length(Vec3(colour)) + colour.a > 0.01f)) return;
    if (!view->Sees(Bounds::Around(centre, (glm::abs(across) + glm::abs(along)) * 2.f))) return;
    Quad& quad = quads.emplace_back();
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec3 out = across * kCorners[i].x + along * kCorners[i].y;
        // Taken from the height in the world and not in the picture, so a spinning puff stays
        // light on top. With 0.2, straight up gives 1.22 and straight down 0.62.
        const float light = shading > 0 ? 1 + shading * (1.5f * Normalized(out).y - 0.4f) : 1;
        quad[i] = {centre + out, AtlasPoint(shape, kCorners[i]), colour * Vec4(Vec3(light), 1)};
    }
}

// Without glow it takes the daylight and covers what is behind it by its alpha. With a glow of 1
// its alpha is 0, so it only adds. At 0.25 the light on it is already pure white.
Vec4 SpriteBatch::Shade(Color colour, float glow) const {
    const Color lit = colour * Lerp(daylight, kWhite, glow * 4);
    return Vec4(lit.r, lit.g, lit.b, 1 - glow) * colour.a;
}

}  // namespace Quorvane
