/*
 * Particles are worked out afresh for each picture from a birth's seed, the emitter's settings and
 * the view's time, so no particle is stored or stepped. drawEffects picks and sorts the effects,
 * addParticles thins out crowds, particleAt computes one particle, and addParticle fades it and
 * turns it into a quad. Lines follow as strips of quads. All of it gathers in one sprite batch,
 * which drawEffects flushes at the end.
 */
#include "platform/render/passes/EffectPass.h"

#include "platform/render/Line.h"
#include "platform/render/passes/StockTextures.h"

namespace brontar {
namespace {

struct Particle {
    Vec3 position, velocity, axis;
    float size, degrees;
    Color color;
};

float pick(Random& random, Spread spread) { return random.range(spread.low, spread.high); }

// Spreads the colours evenly over a life: with three of them, a progress of 0.75 lands at 1.5,
// halfway between the second and the third. Holding the upper index at the last colour lets a
// single colour work. Progress must not be negative.
Color colorAt(const std::vector<Color>& colors, float progress) {
    if (colors.empty()) return kWhite;
    const float place = progress * float(colors.size() - 1);
    const auto index = std::size_t(place);
    return blend(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - float(index));
}

// Picks the cosine evenly, not the angle, because equal steps of the cosine cover equal areas of a
// sphere; even angles would crowd the throws around the middle. A cone from 0 to 60 degrees gives
// cosines from 1 to 0.5.
Vec3 throwDirection(const Emitter& emitter, float bearing, Random& random) {
    const float along = pick(random, {std::cos(emitter.cone.low * kDegToRad), std::cos(emitter.cone.high * kDegToRad)});
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return facing(emitter.direction) * Vec3(aside * std::cos(bearing), aside * std::sin(bearing), along);
}

/// Nothing once it has died. Every call draws the same numbers from the birth's seed.
std::optional<Particle> particleAt(const Emitter& emitter, const Particles::Birth& birth, double time) {
    // The order of the picks is part of how an effect looks: life, start, heading, speed, size,
    // tilt, spin, tint. A new pick in between would change all that follow it.
    Random random(birth.seed);
    const float age = float(time - birth.time), progress = age / pick(random, emitter.life);
    // Written as a negation so that it also drops NaN, which a life of zero gives at age zero. A
    // birth still to come has negative progress.
    if (!(progress >= 0 && progress < 1)) return {};

    // Drag slows the throw alone; lift goes on regardless.
    const float speedLeft = std::exp(-emitter.drag * age);
    // The shrinking speed summed over time: a drag of 2 at age 1 leaves 0.135 of the speed and has
    // flown 0.432 instead of 1. Without drag the formula would divide by zero.
    const float flown = emitter.drag > 0 ? (1 - speedLeft) / emitter.drag : age;
    const Vec3 start = emitter.offset + random.inSphere() * emitter.extent;
    const Vec3 heading = throwDirection(emitter, birth.bearing * kDegToRad, random);
    const Vec3 thrown = heading * pick(random, emitter.speed);
    Quat turn = birth.pose.rotation;
    if (emitter.orbit != 0) turn = turn * aroundAxis(emitter.direction, emitter.orbit * age);

    Particle particle;
    // Added after the turn, so lift goes straight up in the world however the object is tilted.
    const Vec3 risen = kUp * (emitter.lift * age * age / 2);
    particle.position = birth.pose.position + (turn * (start + thrown * flown) + risen) * birth.scale;
    particle.velocity = (turn * thrown * speedLeft + kUp * emitter.lift * age) * birth.scale;
    particle.axis = birth.pose.rotation * emitter.direction;
    // Most of the change comes early: a growth of 3 gives a factor of 1 at birth and already 2.5
    // at half the life.
    particle.size =
        pick(random, emitter.size) * birth.scale * blend(emitter.growth, 1, (1 - progress) * (1 - progress));
    particle.degrees = random.range(-emitter.tilt, emitter.tilt);
    particle.degrees += pick(random, emitter.spin) * age;
    particle.color = colorAt(emitter.colors, progress);
    if (!emitter.tints.empty()) particle.color = particle.color * random.pick(emitter.tints);
    return particle;
}

/// From the centre of the quad to its right and top edges.
std::pair<Vec3, Vec3> axesOf(const Emitter& emitter, const Particle& particle, const View& view) {
    const float half = particle.size / 2;
    if (emitter.stretch > 0) {
        // The streak adds to the length alone: a size of 0.2 with a streak of 0.6 makes a quad 0.8
        // long and 0.2 wide. Without movement across the view there is no direction to stretch in,
        // and the plain quad below is used.
        const Vec3 streak = projectOnPlane(particle.velocity, view.forward) * emitter.stretch;
        const Vec3 along = normalized(streak);
        if (along != kZero) return {cross(along, view.forward) * half, along * half + streak * 0.5f};
    }
    const Quat lying = emitter.flat ? facing(particle.axis) : kNoRotation;
    const Vec3 right = emitter.flat ? lying * kRight : view.right, up = emitter.flat ? lying * kUp : view.up;
    const float sine = std::sin(particle.degrees * kDegToRad) * half;
    const float cosine = std::cos(particle.degrees * kDegToRad) * half;
    return {right * cosine + up * sine, up * cosine - right * sine};
}

void addParticle(SpriteBatch& batch, const Emitter& emitter, Particle particle, const View& view) {
    // One that would fill the picture hides the game and costs the most to draw, so it fades instead.
    constexpr float kFadesFromHeights = 0.6f, kGoneAtHeights = 1.1f;
    if (!view.frustum.touches(particle.position, Vec3(particle.size))) return;
    const float depth = view.depthOf(particle.position);
    // The size as a share of the picture's height. At 0.85, midway between the limits, half the
    // alpha is left; flat ones count as zero and are not faded for size.
    const float heights = emitter.flat ? 0 : view.pixelsOf(particle.size, depth) / view.size.y;
    particle.color.a *= fractionBetween(kGoneAtHeights, kFadesFromHeights, heights) * (1 - view.fogAt(depth));
    // Smoke and dust thin out in front of the camera's subject; flames are left, since they tell of danger.
    constexpr float kThinning = 0.8f;
    if (emitter.lit && view.cutAway) particle.color.a *= 1 - kThinning * view.cutAway->blockedBy(particle.position);
    if (particle.color.a < 0.01f) return;

    auto [right, up] = axesOf(emitter, particle, view);
    if (!emitter.flat && !view.camera.orthographic && depth > particle.size) {
        // Drawn at the front of the ball it stands for, it is less often sliced by the ground.
        const float nearer = 1 - 0.4f * particle.size / depth;
        // Place and axes shrink towards the eye by one factor, so the quad covers the same part of
        // the picture. A size of 1 at depth 4 gives 0.9; as depth exceeds size, the factor stays
        // above 0.6.
        particle.position = view.eye + (particle.position - view.eye) * nearer;
        right *= nearer;
        up *= nearer;
    }
    Vec4 color = premultiplied(particle.color, emitter.additive);
    if (emitter.lit) color *= Vec4(rgbOf(view.look.shadeColor) + rgbOf(view.look.sunColor) * 0.72f, 1);
    batch.add(particle.position, right, up, atlasCell(emitter.sprite), color);
    ++view.stats.particles;
}

/// The share of a crowd of particles that is drawn. A lone flash or ring always is.
float shareDrawn(const Emitter& emitter, const Quality& quality) {
    constexpr float kLeastCrowd = 5;
    constexpr std::array kByLevel{0.55f, 0.75f, 1.0f, 1.0f};
    // The most that can be alive at once, roughly: a rate of 4 with lives of up to 2 makes 8 and
    // counts as a crowd.
    const bool crowd = float(emitter.burst) + emitter.rate * emitter.life.high >= kLeastCrowd;
    return crowd ? kByLevel[std::size_t(std::clamp(quality.level, 1, 4) - 1)] : 1;
}

void addParticles(SpriteBatch& batch, const Particles& effect, const View& view) {
    for (std::size_t index = 0; index < effect.emitters.size(); ++index) {
        const Emitter& emitter = effect.emitters[index];
        const float share = shareDrawn(emitter, view.quality);
        for (Particles::Birth birth : effect.births(index)) {
            // Goes by the seed, so the same births are left out in every picture and nothing
            // flickers. A share of 0.55 keeps remainders 0 to 140.
            if (float(birth.seed % 256) >= share * 256) continue;
            if (emitter.attached) {
                // Changes only the loop's copy; the stored birth keeps its own pose.
                birth.pose = effect.object().pose();
                birth.scale = effect.worldScale();
            }
            if (const auto particle = particleAt(emitter, birth, view.time))
                addParticle(batch, emitter, *particle, view);
        }
    }
}

void addLine(SpriteBatch& batch, const Line& line, const View& view) {
    // One point has no direction and would divide zero by zero below; with none, last would wrap
    // round.
    if (line.points.size() < 2) return;
    const std::size_t last = line.points.size() - 1;
    const auto pointAt = [&](std::size_t index) {
        const Vec3 point = line.points[std::min(index, last)];
        return line.worldSpace ? point : line.object().pointToWorld(point);
    };
    const float halfWidth = line.width / 2 * (line.worldSpace ? 1 : line.object().scale().x);
    const Vec4 cell = atlasCell(line.sprite);
    const float middleRow = (cell.y + cell.w) / 2;
    SpriteBatch::Corner lastLeft, lastRight;
    for (std::size_t index = 0; index <= last; ++index) {
        const float progress = float(index) / float(last);
        // The direction runs from the point before to the point after, so bends are shared evenly
        // by both sections. At the ends pointAt and the index check repeat the end point itself.
        const Vec3 point = pointAt(index), along = pointAt(index + 1) - pointAt(index > 0 ? index - 1 : 0);
        const Vec3 sight = view.camera.orthographic ? view.forward : point - view.eye;
        const Vec3 aside = normalized(cross(along, sight)) * halfWidth * blend(1, line.taper, progress);
        const Vec4 color = premultiplied(blend(line.startColor, line.endColor, progress), line.additive) *
                           (1 - view.fogAt(view.depthOf(point)));
        const SpriteBatch::Corner left{point - aside, {cell.x, middleRow}, color};
        const SpriteBatch::Corner right{point + aside, {cell.z, middleRow}, color};
        // Each section starts from the very corners where the last one ended, which leaves no gaps
        // at bends.
        if (index > 0) batch.add({lastLeft, lastRight, right, left});
        lastLeft = left;
        lastRight = right;
    }
}

} // namespace

void drawEffects(SpriteBatch& batch, const Stage& stage, const View& view) {
    const auto seen = [&](const Component& each) { return view.camera.layers & layerMask(each.object().layer()); };
    std::vector<std::pair<float, const Particles*>> effects;
    for (const Particles* effect : stage.particles) {
        const float far = distance(effect->object().position(), view.eye);
        const float limit = view.camera.layerCullDistances[std::size_t(effect->object().layer())];
        if (seen(*effect) && (limit <= 0 || far < limit)) effects.emplace_back(-far, effect);
    }
    // The key is the negated distance, so the farthest comes first. Being stable, the sort keeps
    // effects at equal distance in the stage's order from picture to picture.
    std::ranges::stable_sort(effects, std::less(), [](const auto& each) { return each.first; });
    for (const auto& [order, effect] : effects) addParticles(batch, *effect, view);
    for (const Line* line : stage.lines)
        if (seen(*line)) addLine(batch, *line, view);
    batch.flush(view, view.toClip);
}

} // namespace brontar
