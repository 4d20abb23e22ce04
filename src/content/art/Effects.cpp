/*
 * Describes the visual effects as Templates, which are a name and a function that adds the
 * components to an object. Small helpers return common emitters such as sparks, embers or smoke;
 * the public functions combine or adjust them and pass the list to effect, which stores it with
 * the wanted size. Effects made of bursts accept an Afterwards, while those that emit continuously
 * do not and keep the default, Stay. laserBeam adds lines to its particles, and streak uses a
 * trail alone.
 */
#include "content/art/Effects.h"

#include "platform/render/Line.h"

namespace brontar::art {
namespace {

// Every emitter here is drawn for an effect of size 1.

constexpr Color kWhiteHot = rgb(0xFFF8CC), kFlameYellow = rgb(0xFFD23A), kFlameOrange = rgb(0xFF7F1A);
constexpr Color kFlameRed = rgb(0xE03A14), kSoot = rgb(0x3B3639), kSmoke = rgb(0x6B666B), kAsh = rgb(0xA39FA3);
constexpr Color kSpray = rgb(0xE4F6FF), kSea = rgb(0x8FD3F5);
// Angles in degrees away from the emitter's direction. Near 90 the particles leave square to it:
// along the ground if it points up, or within the portal's plane if it points forward.
constexpr Spread kLevel{84, 90}, kUpperHalf{0, 85};

// Keeps the hue and drops only the alpha, so a fade does not drift towards another colour.
Color gone(Color color) { return color.withAlpha(0); }
Color paler(Color color, float share) { return blend(color, kWhite, share); }

/// Holds its colour for the first half of its life.
std::vector<Color> lingering(Color color) { return {color, color, gone(color)}; }

// The function holds its own copies of the list and the size, so a Template may outlive this call
// and be built many times. Sizes, speeds and offsets in the emitters stay as written; the
// component's scale enlarges them.
Template effect(std::string name, float size, std::vector<Emitter> emitters, Afterwards afterwards = Afterwards::Stay) {
    return {std::move(name), [=](Object& root) {
                auto& particles = root.add<Particles>();
                particles.emitters = emitters;
                particles.scale = size;
                particles.destroysObject = afterwards == Afterwards::Destroy;
            }};
}

// One particle that swells from 0.7 to 0.7 * 1.4 = 0.98 of the given size, so `size` is roughly
// its final width.
Emitter flash(float size, float seconds, Color color, Sprite sprite = Sprite::Glow) {
    return {.sprite = sprite,
            .burst = 1,
            .life = {seconds},
            .size = {size * 0.7f},
            .growth = 1.4f,
            .colors = lingering(color),
            .additive = 0.6f};
}

// Dividing by the growth makes `size` the final width: a ring of size 1 starts at 1/6. It lies
// 0.02 above the origin so as not to coincide with the ground.
Emitter groundRing(float size, float seconds, Color color) {
    constexpr float kGrowth = 6;
    return {.sprite = Sprite::Ring,
            .burst = 1,
            .life = {seconds},
            .offset = kUp * 0.02f,
            .size = {size / kGrowth},
            .growth = kGrowth,
            .flat = true,
            .colors = {color, gone(color)}};
}

// Speeds run from half of `speed` up to the whole, and the downward pull grows with it: 3.6 gives
// 1.8 to 3.6 and a lift of -2.52. A count of 0 yields no burst, which fireBreath and laserBeam use
// to turn the result into a steady stream by setting a rate.
Emitter sparks(int count, float speed, float size, Spread cone = {0, 180}) {
    return {.sprite = Sprite::Spark,
            .burst = count,
            .life = {0.3f, 0.7f},
            .cone = cone,
            .speed = {speed / 2, speed},
            .drag = 2.5f,
            .lift = -speed * 0.7f,
            .size = {size},
            .growth = 0.5f,
            .stretch = 0.06f,
            .colors = {kWhiteHot, kFlameYellow, gone(kFlameOrange)},
            .additive = 0.3f};
}

// A steady stream with no burst. rageAura takes a copy and overrides speed and size, so a change
// here alters that effect too.
Emitter embers(float rate, Color color) {
    return {.sprite = Sprite::Spark,
            .rate = rate,
            .life = {0.7f, 1.3f},
            .offset = kUp * 0.3f,
            .extent = {0.45f, 0.2f, 0.45f},
            .cone = {0, 28},
            .speed = {1, 2},
            .orbit = 120,
            .size = {0.04f, 0.07f},
            .growth = 0.6f,
            .stretch = 0.03f,
            .colors = {paler(color, 0.6f), color, gone(color)},
            .additive = 0.3f};
}

// The first colour is transparent, so puffs fade in instead of popping up. Rate times life gives
// the number in the air: smokeColumn's 4.5 per second for 3 to 4 seconds keeps about 16 alive,
// whereas fire has about 5.
Emitter risingSmoke(float rate, float fromHeight, Spread life) {
    return {.sprite = Sprite::Puff,
            .rate = rate,
            .life = life,
            .offset = kUp * fromHeight,
            .extent = Vec3(0.2f),
            .cone = {0, 12},
            .speed = {0.8f, 1.1f},
            .size = {0.55f, 0.8f},
            .growth = 2.1f,
            .spin = {-30, 30},
            .colors = {gone(kSoot), kSoot.withAlpha(0.8f), kSmoke.withAlpha(0.72f), kSmoke.withAlpha(0.55f),
                       kAsh.withAlpha(0.3f), gone(kAsh)},
            .lit = true};
}

/// Upright tongues that rise from a bed `width` across and shrink away.
Emitter tongues(float rate, float width, Spread size, float speed, Color young, Color old) {
    return {.sprite = Sprite::Flame,
            .rate = rate,
            .life = {0.45f, 0.7f},
            .offset = kUp * size.low * 0.36f,
            .extent = {width / 2, 0.04f, width / 2},
            .cone = {0, 10},
            .speed = {speed * 0.4f, speed},
            .lift = speed * 2.6f,
            .size = size,
            .growth = 0.5f,
            .tilt = 12,
            .spin = {-20, 20},
            .colors = {young.withAlpha(0.2f), young, young, blend(young, old, 0.5f), old.withAlpha(0.85f), gone(old)},
            .additive = 0.12f};
}

/// Balls of flame that slow down and swell, and end about `reach` along z.
Emitter jet(float rate, float reach, float endSize, std::vector<Color> colors) {
    constexpr float kSeconds = 0.55f, kGrowth = 5;
    // The factor 2.7 belongs with the drag and the life below. If drag slows a particle
    // exponentially, the distance covered in 0.55 s is 2.7 * (1 - e^-0.88) / 1.6, or about 0.99 of
    // `reach`. Changing any of the three moves the end of the flame.
    const float speed = reach * 2.7f;
    return {.sprite = Sprite::Puff,
            .rate = rate,
            .life = {kSeconds * 0.8f, kSeconds},
            .direction = kForward,
            .cone = {0, 7},
            .speed = {speed * 0.85f, speed * 1.05f},
            .drag = 1.6f,
            .lift = 0.25f,
            .size = {endSize * 0.7f / kGrowth, endSize / kGrowth},
            .growth = kGrowth,
            .spin = {-240, 240},
            .stretch = 0.022f,
            .colors = std::move(colors),
            .additive = 0.2f};
}

} // namespace

// Two layers that part quickly: the puffs brake hard and float, while the grit has no drag set and
// is pulled down. The cone reaches 95 degrees, slightly past level, so that some dust rolls
// outwards along the ground.
Template dustBurst(float size, Color color, Afterwards afterwards) {
    const Emitter cloud{.sprite = Sprite::Puff,
                        .burst = 8,
                        .life = {0.7f, 1.3f},
                        .offset = kUp * 0.1f,
                        .extent = Vec3(0.12f),
                        .cone = {20, 95},
                        .speed = {0.7f, 1.7f},
                        .drag = 4.5f,
                        .lift = 0.22f,
                        .size = {0.16f, 0.26f},
                        .growth = 2.1f,
                        .spin = {-50, 50},
                        .colors = {color.withAlpha(0.95f), color.withAlpha(0.75f), gone(color)},
                        .tints = {kWhite, kWhite.shaded(0.9f)},
                        .lit = true};
    const Emitter grit{.sprite = Sprite::Shard,
                       .burst = 9,
                       .life = {0.45f, 0.75f},
                       .cone = {10, 65},
                       .speed = {0.9f, 1.8f},
                       .lift = -4,
                       .size = {0.035f, 0.07f},
                       .spin = {-500, 500},
                       .colors = lingering(color.shaded(0.8f)),
                       .lit = true};
    return effect("Dust", size, {cloud, grit}, afterwards);
}

Template collapseDust(float size, Color color, Afterwards afterwards) {
    // The narrow cone near 90 degrees makes a skirt that spreads sideways rather than a cloud. The
    // offset of 0.16 is half the largest starting size, which keeps new puffs from being cut by
    // the ground.
    const Emitter skirt{.sprite = Sprite::Puff,
                        .burst = 10,
                        .life = {0.9f, 1.4f},
                        .offset = kUp * 0.16f,
                        .cone = {78, 88},
                        .speed = {2.2f, 3.2f},
                        .drag = 3.6f,
                        .lift = 0.25f,
                        .size = {0.22f, 0.32f},
                        .growth = 1.8f,
                        .spin = {-60, 60},
                        .colors = {color, color.withAlpha(0.85f), gone(color)},
                        .tints = {kWhite, kWhite.shaded(0.88f)},
                        .lit = true};
    return effect("CollapseDust", size, {skirt}, afterwards);
}

// Layers that hand over in time. The flash is gone after 0.13 s, the white heart by 0.45 s and the
// fireball by 0.68 s. The smoke starts 0.08 s late, so it does not veil the flash at once, and
// lasts until 1.98 s at most.
Template explosion(float size, Afterwards afterwards) {
    const Emitter smoke{.sprite = Sprite::Puff,
                        .burst = 7,
                        .delay = 0.08f,
                        .life = {1.2f, 1.9f},
                        .offset = kUp * 0.1f,
                        .extent = Vec3(0.15f),
                        .cone = kUpperHalf,
                        .speed = {0.6f, 1.2f},
                        .drag = 3,
                        .lift = 0.5f,
                        .size = {0.3f, 0.42f},
                        .growth = 1.8f,
                        .spin = {-40, 40},
                        .colors = {kSoot.withAlpha(0.7f), kSoot.withAlpha(0.9f), kSmoke.withAlpha(0.65f), gone(kAsh)},
                        .lit = true};
    // High speed with strong drag makes the fire jump out and then almost stand still, while
    // growth goes on filling the ball.
    const Emitter fireball{.sprite = Sprite::Puff,
                           .burst = 9,
                           .life = {0.42f, 0.68f},
                           .extent = Vec3(0.06f),
                           .cone = {0, 105},
                           .speed = {1.5f, 2.9f},
                           .drag = 8,
                           .lift = 0.9f,
                           .size = {0.24f, 0.33f},
                           .growth = 1.8f,
                           .spin = {-90, 90},
                           .colors = {kFlameYellow, kFlameOrange, kFlameOrange, kFlameRed, gone(kSoot)},
                           .additive = 0.08f};
    // Shorter-lived, slower and smaller than the fireball, so it stays inside it and burns out
    // first.
    const Emitter heart{.sprite = Sprite::Puff,
                        .burst = 4,
                        .life = {0.3f, 0.45f},
                        .cone = kUpperHalf,
                        .speed = {0.6f, 1.4f},
                        .drag = 8,
                        .lift = 0.9f,
                        .size = {0.22f, 0.3f},
                        .growth = 1.6f,
                        .spin = {-90, 90},
                        .colors = {kWhite, kWhiteHot, kFlameYellow, gone(kFlameOrange)},
                        .additive = 0.25f};
    return effect("Explosion", size,
                  {smoke, fireball, heart, sparks(14, 3.6f, 0.035f, {0, 100}), flash(1.3f, 0.13f, kWhiteHot)},
                  afterwards);
}

Template shockwave(float size, Color color, Afterwards afterwards) {
    // The puffs travel with the ring's rim. If drag is exponential, speed over drag limits the way
    // they go: 1.9 / 4.5 to 2.3 / 4.5 is 0.42 to 0.51, close to the radius of a ring that ends 1
    // wide.
    const Emitter skirt{.sprite = Sprite::Puff,
                        .burst = 14,
                        .life = {0.45f, 0.7f},
                        .offset = kUp * 0.03f,
                        .cone = kLevel,
                        .speed = {1.9f, 2.3f},
                        .drag = 4.5f,
                        .size = {0.05f, 0.08f},
                        .growth = 2.2f,
                        .spin = {-90, 90},
                        .colors = {color.withAlpha(0.8f), color.withAlpha(0.6f), gone(color)},
                        .lit = true};
    return effect("Shockwave", size, {groundRing(1, 0.45f, color), skirt}, afterwards);
}

// Points along the object's forward axis, so the object has to be turned the way the gun fires.
// The blast lasts a tenth of a second at most, and the wisps remain up to 0.4 s.
Template muzzleFlash(float size, Afterwards afterwards) {
    const Emitter wisp{.sprite = Sprite::Puff,
                       .burst = 2,
                       .life = {0.25f, 0.4f},
                       .direction = kForward,
                       .cone = {0, 20},
                       .speed = {2, 5},
                       .drag = 6,
                       .lift = 2,
                       .size = {0.3f},
                       .growth = 2.2f,
                       .colors = {kAsh.withAlpha(0.5f), gone(kAsh)},
                       .lit = true};
    const Emitter blast{.sprite = Sprite::Flame,
                        .burst = 3,
                        .life = {0.07f, 0.1f},
                        .offset = kForward * 0.3f,
                        .direction = kForward,
                        .cone = {0, 16},
                        .speed = {3, 6},
                        .size = {0.5f},
                        .stretch = 0.1f,
                        .colors = {kFlameYellow, kFlameYellow, kFlameOrange.withAlpha(0.4f)},
                        .additive = 0.2f};
    return effect("MuzzleFlash", size, {wisp, blast, flash(1.1f, 0.08f, kWhiteHot, Sprite::Star)}, afterwards);
}

// No direction is set, and the sparks fly through the full 180 degrees, so a caller need not know
// which way the surface faces.
Template bulletImpact(float size, Afterwards afterwards) {
    const Emitter puff{.sprite = Sprite::Puff,
                       .burst = 2,
                       .life = {0.3f, 0.5f},
                       .speed = {0.5f, 1},
                       .drag = 4,
                       .lift = 1,
                       .size = {0.25f},
                       .growth = 2.2f,
                       .colors = {kAsh.withAlpha(0.7f), gone(kAsh)},
                       .lit = true};
    return effect("Impact", size, {puff, sparks(7, 3.2f, 0.06f), flash(0.9f, 0.1f, kFlameYellow, Sprite::Star)},
                  afterwards);
}

Template waterSplash(float size, Afterwards afterwards) {
    // Read as an acceleration, a lift of -5 takes the fastest spray up 2.9 * 2.9 / 10 = 0.84 in
    // 0.58 s. Lives of 0.6 to 0.9 s therefore include the turn and part of the fall.
    const Emitter plume{.sprite = Sprite::Puff,
                        .burst = 9,
                        .life = {0.6f, 0.9f},
                        .extent = {0.12f, 0, 0.12f},
                        .cone = {0, 14},
                        .speed = {1.1f, 2.9f},
                        .lift = -5,
                        .size = {0.14f, 0.22f},
                        .growth = 1.9f,
                        .stretch = 0.08f,
                        .colors = {kWhite, kSpray.withAlpha(0.85f), gone(kSea)},
                        .lit = true};
    // A wider cone than the plume's, starting where that one ends at 14 degrees, so the drops form
    // a crown around it.
    const Emitter drops{.sprite = Sprite::Spark,
                        .burst = 22,
                        .life = {0.6f, 0.9f},
                        .cone = {14, 34},
                        .speed = {1.4f, 2.5f},
                        .lift = -5,
                        .size = {0.035f, 0.07f},
                        .stretch = 0.04f,
                        .colors = lingering(kWhite),
                        .tints = {kSpray, kSea},
                        .lit = true};
    return effect("Splash", size, {groundRing(1.4f, 0.9f, kSpray), plume, drops}, afterwards);
}

Template confetti(float size, Afterwards afterwards) {
    // Drag ends the throw early, and the weak lift then lets the paper sink slowly. Five colours
    // make four equal steps, so a piece stays opaque for three quarters of its life. All of them
    // are white, which leaves the hue to the tints.
    const Emitter paper{.sprite = Sprite::Square,
                        .burst = 90,
                        .life = {1.8f, 2.8f},
                        .cone = {0, 42},
                        .speed = {1.4f, 4.4f},
                        .drag = 4,
                        .lift = -0.3f,
                        .orbit = 30,
                        .size = {0.03f, 0.048f},
                        .spin = {-520, 520},
                        .colors = {kWhite, kWhite, kWhite, kWhite, gone(kWhite)},
                        .tints = {rgb(0xFF4F64), rgb(0xFFD23A), rgb(0x3ED58A), rgb(0x35B4FF), rgb(0xB46BFF), kWhite}};
    return effect("Confetti", size, {paper}, afterwards);
}

// The halo swells to 0.25 * 4.4 = 1.1 while the stars shrink to half, so the ring seems to release
// them.
Template pickupSparkle(float size, Color color, Afterwards afterwards) {
    const Emitter stars{.sprite = Sprite::Star,
                        .burst = 11,
                        .life = {0.45f, 0.8f},
                        .speed = {1.4f, 2.8f},
                        .drag = 5,
                        .lift = 0.8f,
                        .size = {0.24f, 0.42f},
                        .growth = 0.5f,
                        .tilt = 15,
                        .spin = {-120, 120},
                        .colors = {kWhite, color, color, gone(color)},
                        .additive = 0.2f};
    const Emitter halo{.sprite = Sprite::Ring,
                       .burst = 1,
                       .life = {0.35f},
                       .size = {0.25f},
                       .growth = 4.4f,
                       .colors = {paler(color, 0.5f), gone(color)},
                       .additive = 0.3f};
    return effect("Sparkle", size, {halo, stars, flash(0.8f, 0.16f, paler(color, 0.5f))}, afterwards);
}

// Three nested beds of tongues: the outer one is widest, tallest and reddest, the inner one
// narrow, short and nearly white. The smoke begins at 1.2, above most of the flame. Nothing here
// bursts, so the fire burns on until its object goes.
Template fire(float size) {
    return effect("Fire", size,
                  {risingSmoke(2.5f, 1.2f, {1.6f, 2.2f}),
                   tongues(17, 0.7f, {0.9f, 1.3f}, 1.25f, kFlameOrange, kFlameRed),
                   tongues(13, 0.5f, {0.65f, 0.9f}, 0.8f, kFlameYellow, kFlameOrange),
                   tongues(7, 0.25f, {0.4f, 0.55f}, 0.35f, kWhiteHot, kFlameYellow), embers(5, kFlameOrange)});
}

Template smokeColumn(float size) { return effect("Smoke", size, {risingSmoke(4.5f, 0, {3, 4})}); }

Template fireBreath(float length, Color color) {
    // Warm flames whiten through yellow; scaling the channels does that for any hue.
    const Color hot = paler({clamp01(color.r * 1.7f), clamp01(color.g * 1.7f), clamp01(color.b * 1.7f)}, 0.08f);
    // Squaring lowers weak channels more than strong ones, which deepens the colour instead of
    // just darkening it: (1, 0.5, 0.1) becomes (0.9, 0.225, 0.009). The brighter colour above goes
    // the other way, to about (1, 0.86, 0.24).
    const Color dying{color.r * color.r * 0.9f, color.g * color.g * 0.9f, color.b * color.b * 0.9f};
    // A count of 0 removes the burst and the rate below replaces it. Lift is set to 0 because
    // sparks would otherwise pull these down by 3 * 0.7 = 2.1, out of the flame.
    Emitter cinders = sparks(0, 3, 0.012f, {4, 15});
    cinders.rate = 26;
    cinders.direction = kForward;
    cinders.lift = 0;
    cinders.stretch = 0.03f;
    cinders.colors = {kWhite, hot, gone(color)};
    // The emitters are made for a reach of 1, so passing `length` as the size stretches the whole
    // cone, its thickness included. The inner jet is half as thick and ends at 0.72, which leaves
    // a coloured tip.
    return effect("FireBreath", length,
                  {jet(48, 1, 0.42f, {hot, color, color, color, dying.withAlpha(0.85f), gone(kSoot)}),
                   jet(44, 0.72f, 0.21f, {kWhite, paler(hot, 0.6f), hot, hot.withAlpha(0.8f), gone(color)}), cinders});
}

// Only the exhaust is attached, so it stays at the tail, while the smoke is left behind in the
// world and draws the path. The exhaust reaches back 10 * 0.12 = 1.2 at most.
Template missileTrail(float size) {
    const Emitter smoke{.sprite = Sprite::Puff,
                        .rate = 40,
                        .life = {0.5f, 0.8f},
                        .speed = {0.1f, 0.5f},
                        .size = {0.4f, 0.55f},
                        .growth = 2.3f,
                        .spin = {-90, 90},
                        .colors = {kWhite.withAlpha(0.85f), paler(kAsh, 0.5f).withAlpha(0.55f), gone(kAsh)},
                        .lit = true};
    const Emitter exhaust{.sprite = Sprite::Spark,
                          .rate = 45,
                          .life = {0.12f},
                          .direction = -kForward,
                          .cone = {0, 6},
                          .speed = {7, 10},
                          .attached = true,
                          .size = {0.55f},
                          .growth = 0.45f,
                          .stretch = 0.04f,
                          .colors = {kWhiteHot, kFlameYellow, kFlameOrange, gone(kFlameRed)},
                          .additive = 0.3f};
    return effect("MissileTrail", size, {smoke, exhaust});
}

Template rageAura(float height, Color color) {
    // A pulse lives 0.6 s and a new one comes about every 0.45 s, so they overlap and the ring
    // never quite disappears. It ends 0.45 * 2.7 = 1.2 wide.
    const Emitter pulse{.sprite = Sprite::Ring,
                        .rate = 2.2f,
                        .life = {0.6f},
                        .offset = kUp * 0.02f,
                        .attached = true,
                        .size = {0.45f},
                        .growth = 2.7f,
                        .flat = true,
                        .colors = {gone(color), color, color.withAlpha(0.5f), gone(color)},
                        .additive = 0.3f};
    // The licks dart sideways at 7 to 9, but the drag of 26 stops them after about a third of a
    // unit. The lift then carries them up, so they seem to curl around the body.
    const Emitter licks{
        .sprite = Sprite::Flame,
        .rate = 30,
        .life = {0.3f, 0.45f},
        .offset = kUp * 0.08f,
        .extent = {0.05f, 0.04f, 0.05f},
        .cone = kLevel,
        .speed = {7, 9},
        .drag = 26,
        .lift = 2.4f,
        .attached = true,
        .size = {0.16f, 0.26f},
        .growth = 0.5f,
        .tilt = 10,
        .colors = {gone(color), blend(color, kFlameYellow, 0.4f).withAlpha(0.7f), color.withAlpha(0.7f), gone(color)},
        .additive = 0.25f};
    Emitter motes = embers(14, color);
    // The embers are sized for a fire. Here the unit is the wearer's height, so they are made
    // smaller and slower.
    motes.speed = {0.5f, 0.9f};
    motes.size = {0.015f, 0.028f};
    return effect("RageAura", height, {pulse, licks, motes});
}

// The particles are scaled by `width`, the lines are not. Sizes inside the emitters are therefore
// multiples of the beam's width, while the line's points and widths are plain lengths. `width` is
// divided by and must not be zero.
Template laserBeam(float length, float width, Color color) {
    const Vec3 end = kForward * length;
    const Emitter burn{.rate = 20,
                       .life = {0.12f},
                       .offset = end / width,
                       .attached = true,
                       .size = {2.2f, 3.2f},
                       .colors = lingering(paler(color, 0.4f)),
                       .additive = 0.6f};
    Emitter spatter = sparks(0, 9, 0.22f);
    spatter.rate = 18;
    spatter.offset = burn.offset;
    spatter.colors = {kWhite, color, gone(color)};
    // Made as an ordinary effect first, then wrapped, so that the function below can add both the
    // particles and the lines to one object.
    const Template ending = effect("Laser", width, {burn, spatter});
    return {ending.name, [=](Object& root) {
                ending.build(root);
                for (const auto& [share, tone] : {std::pair(1.8f, color), std::pair(0.6f, kWhite)}) {
                    auto& line = root.add<Line>();
                    line.points = {kZero, end};
                    line.worldSpace = false;
                    line.width = width * share;
                    line.startColor = line.endColor = tone;
                    line.sprite = Sprite::Beam;
                    line.additive = 0.25f;
                }
            }};
}

Template portalSwirl(float diameter, Color color) {
    // Sheets in the portal's plane that take over from each other.
    const auto sheet = [](Sprite sprite, float size, float growth, float spin, Color tone, float additive) {
        return Emitter{.sprite = sprite,
                       .burst = 1,
                       .rate = 1.25f,
                       .life = {1.6f},
                       .direction = kForward,
                       .attached = true,
                       .size = {size},
                       .growth = growth,
                       .spin = {spin},
                       .flat = true,
                       .colors = {gone(tone), tone, tone, tone, gone(tone)},
                       .additive = additive};
    };
    // Thrown outwards within the portal's plane and stopped by drag at about 9 / 20 to 11 / 20, or
    // 0.45 to 0.55 from the centre. That is near the rim of the ring sheet, whose radius is 0.53,
    // and the orbit carries them around it.
    const Emitter motes{.sprite = Sprite::Star,
                        .rate = 14,
                        .life = {0.8f, 1.3f},
                        .direction = kForward,
                        .cone = kLevel,
                        .speed = {9, 11},
                        .drag = 20,
                        .orbit = 150,
                        .attached = true,
                        .size = {0.07f, 0.13f},
                        .colors = {gone(color), kWhite, paler(color, 0.5f), gone(color)},
                        .additive = 0.3f};
    return effect("Portal", diameter,
                  {sheet(Sprite::Disc, 1, 1, 0, color.shaded(0.3f), 0),
                   sheet(Sprite::Swirl, 1.08f, 0.85f, 170, color, 0.35f),
                   sheet(Sprite::Glow, 0.45f, 1, 0, paler(color, 0.7f), 0.6f),
                   sheet(Sprite::Ring, 1.06f, 1, 0, paler(color, 0.25f).withAlpha(0.8f), 0.3f), motes});
}

// Adds a Trail and no particles, so it shows only while the object moves. The end colour is the
// same hue at zero alpha, and a point on the trail lasts a quarter of a second.
Template streak(float width, Color color) {
    return {"Streak", [=](Object& root) {
                auto& trail = root.add<Trail>();
                trail.seconds = 0.25f;
                trail.width = width;
                trail.taper = 0.15f;
                trail.startColor = color;
                trail.endColor = gone(color);
                trail.sprite = Sprite::Beam;
                trail.additive = 0.35f;
            }};
}

} // namespace brontar::art
