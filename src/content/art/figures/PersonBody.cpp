/*
 * Builds the resting skeleton and the meshes of the human figures. personMesh() turns an outfit
 * and a variant into a set of Clothes, sculpts them over personSkeleton() and caches the result,
 * so that a repeated request gets the same mesh. figure() makes the body for near and far alike,
 * and the near mesh then gets a face, headwear and extras from the same Sculptor. The sculpting
 * functions see just the Clothes, never the outfit. The Sculptor goes on using the material and
 * bone set last, so each shape must follow the call that sets its own.
 */
#include "content/art/figures/PersonBody.h"

#include "content/art/Cache.h"
#include "content/art/Palette.h"
#include "content/art/figures/Sculptor.h"

namespace brontar::art {
namespace {

using namespace palette;

// These are additions to the dome in the crown's colour that figure() puts on every head, so a far
// figure shows the dome alone.
enum class Headwear { ShortHair, LongHair, Bun, Cap, PeakedCap, Bandana, Aerial };

struct Clothes {
    Color skin, top, legs, shoes;
    Headwear headwear;
    /// Of the hair or the hat.
    Color crown;
    // Without long sleeves the arm takes the skin's colour from the elbow down, and with a skirt
    // the leg does so from the knee down.
    bool longSleeves = true, skirt = false;
    /// The colours of extras, for those who wear them.
    std::optional<Color> shirtFront, pack, visor, badge;
};

// The front of the skull is at z = .015 + .145 = .16. The eyes, mouth and hats are placed by
// absolute numbers to suit this, so they have to be moved by hand if the skull changes.
constexpr Vec3 kSkull{0, 1.61, .015}, kSkullRadii{.135, .165, .145};

// The variant must not be negative, since it becomes an index; personMesh() sees to that. The hero
// and the robot ignore it, while the police and the enemies vary in skin alone.
Clothes clothesOf(Outfit outfit, int variant) {
    static constexpr std::array kSkins{rgb(0xF5C6A0), rgb(0xC98B5E), rgb(0x8A5A3C), rgb(0xFAD9BE), rgb(0xE0A878)};
    static constexpr std::array kTops{kCherry, kSunflower, kTeal, kRose, kSnow, kViolet, kLime, kCoral, kPowderBlue};
    static constexpr std::array kLegs{kNavy, kKhaki, kSlate, kCobalt, kCharcoal};
    static constexpr std::array kHairs{rgb(0x4A2E1E), rgb(0xE8BE5A), rgb(0x201C22), rgb(0xB5522A), rgb(0xD5D5DA)};
    static constexpr std::array kStyles{Headwear::ShortHair, Headwear::LongHair, Headwear::Cap, Headwear::Bun};
    // Wraps round the list. The stride makes lists step at different rates, so that colours do not
    // change in lockstep.
    const auto pick = [variant](const auto& list, int stride = 1) {
        return list[std::size_t(variant * stride) % list.size()];
    };
    switch (outfit) {
    case Outfit::Hero:
        return {.skin = kSkins[4],
                .top = kOrange,
                .legs = kNavy,
                .shoes = kSnow,
                .headwear = Headwear::ShortHair,
                .crown = kHairs[0],
                .shirtFront = kSnow,
                .pack = kTeal};
    case Outfit::Police:
        return {.skin = pick(kSkins),
                .top = kCobalt,
                .legs = kNavy,
                .shoes = kCharcoal,
                .headwear = Headwear::PeakedCap,
                .crown = kNavy,
                .longSleeves = false,
                .visor = kCharcoal,
                .badge = kGold};
    case Outfit::Enemy:
        return {.skin = pick(kSkins),
                .top = kCharcoal,
                .legs = kOlive,
                .shoes = kCharcoal,
                .headwear = Headwear::Bandana,
                .crown = kCherry,
                .shirtFront = kCherry,
                .pack = kOlive};
    case Outfit::Robot:
        return {.skin = kSteel,
                .top = kSnow,
                .legs = kGunmetal,
                .shoes = kSteel,
                .headwear = Headwear::Aerial,
                .crown = kSnow,
                .longSleeves = false,
                .pack = kGunmetal,
                .visor = kCherry,
                .badge = kCherry};
    case Outfit::Pedestrian: break;
    }
    const Headwear style = pick(kStyles);
    // The values follow the order of the fields, and the extras stay empty. Variant 5, for
    // example, gets the first skin, a violet top, legs from place 10 % 5 = 0, bark shoes, long
    // hair in the first hair colour, short sleeves and a skirt. Skirts and long hair both fall on
    // variant % 4 == 1, so they come together.
    return {pick(kSkins),
            pick(kTops),
            pick(kLegs, 2),
            variant % 3 == 0 ? kSnow : kBark,
            style,
            style == Headwear::Cap ? pick(kTops, 4) : pick(kHairs, 3),
            variant % 3 == 1,
            variant % 4 == 1};
}

// Draws an arm or a leg through three joints that lie two bone numbers apart, such as kArm, kArm +
// 2 and kArm + 4. The middle ring is bound between two bones so that the elbow or knee bends
// smoothly. The first ring is moved inwards to sink into the trunk.
void limb(Sculptor& s, int bone, Vec3 radii, Color upper, Color lower, int sides) {
    const auto at = [&](int joint) { return s.body.restingPlace(bone + 2 * joint); };
    s.hard(upper, bone)
        .tube({{at(0) + Vec3(bone == kArm ? -.035 : -.012, .015, 0), radii[0]},
               {at(1), radii[1], 1, lower, betweenBones(bone, bone + 2)},
               {at(2), radii[2], 1, lower, onBone(bone + 2)}},
              sides, bone == kArm ? Caps::Start : Caps::None);
}

void figure(Sculptor& s, const Clothes& wear, bool far) {
    const int sides = far ? 3 : 5;
    s.hard(wear.top, kHips)
        .trunk({{{0, .82, 0}, .175, .66, wear.legs},
                {{0, 1, 0}, .165, .7},
                {{0, 1.34, 0}, .215, .62},
                {{0, 1.45, 0}, .1, .8}},
               far ? 4 : 8);
    s.soft(wear.skin, kHead).ellipsoid(kSkull, kSkullRadii, far ? 4 : 8, far ? 3 : 5);
    // The dome is wider and deeper than the skull, and tipped back by 22 degrees: its front rim
    // rises to bare the face and its back rim drops over the nape.
    s.soft(wear.crown, kHead).push().translate(kSkull + Vec3(0, .035, -.01)).rotate(-22, 0, 0);
    s.dome(kZero, {.155, .165, .168}, far ? 4 : 8);
    // Without this the limbs below would be tilted along with the hair.
    s.pop();
    s.bothSides([&] {
        limb(s, kArm, {.076, .06, .046}, wear.top, wear.longSleeves ? wear.top : wear.skin, sides);
        limb(s, kThigh, {.098, .076, .058}, wear.legs, wear.skirt ? wear.skin : wear.legs, sides);
        // Leaves just the lambda, so the far figure goes without hands and shoes but still gets
        // both pairs of limbs.
        if (far) return;
        s.soft(wear.skin, kHand).sphere(s.body.arm.end - kUp * .04f, .062, 5, 3);
        s.hard(wear.shoes, kFoot).taperedBox({.105, 0, .04}, {.13, .27}, {.11, .14}, .11, {0, -.055});
    });
}

void face(Sculptor& s, const Clothes& wear) {
    s.hard(wear.skin.shaded(.9f), kHead).spike({0, 1.59, .14}, {0, 1.58, .19}, .024, 3);
    s.hard(rgb(0x8C3038), kHead).triangle({-.04, 1.545, .147}, {0, 1.52, .139}, {.04, 1.545, .147});
    // A visor takes the place of the eyes; the nose and the mouth are already drawn by then. Its
    // back face is left out because it would be buried in the head.
    if (wear.visor) {
        s.light(*wear.visor, kHead).box({0, 1.632, .118}, {.21, .055, .09}, kAllFaces & ~kBackFace);
        return;
    }
    s.bothSides([&] {
        s.light(kWhite, kHead).disc({.052, 1.63, .15}, {.2, 0, 1}, .031, 6);
        // The pupil lies .004 in front of the white, so that the two discs do not fight for the
        // same depth.
        s.hard(kPupil, kHead).disc({.049, 1.628, .154}, {.2, 0, 1}, .019, 5);
    });
}

void headwear(Sculptor& s, const Clothes& wear) {
    // Sets the material for whichever shape the switch picks. Cases with parts in other colours
    // draw the crown's part first and then change it.
    s.hard(wear.crown, kHead);
    switch (wear.headwear) {
    case Headwear::ShortHair: s.spike({0, 1.745, .06}, {.03, 1.8, .2}, .07); break;
    case Headwear::LongHair: s.taperedBox({0, 1.38, -.1}, {.3, .1}, {.27, .17}, .28, {0, .03}); break;
    case Headwear::Bun: s.sphere({0, 1.77, -.12}, .075, 5, 3); break;
    case Headwear::Cap: s.box({0, 1.7, .19}, {.2, .02, .15}); break;
    case Headwear::PeakedCap:
        s.lathe({0, 1.72, .01}, {{.14, 0}, {.19, .09}}, 8, Caps::End);
        s.hard(kCharcoal, kHead).box({0, 1.705, .18}, {.2, .02, .13});
        s.light(kGold, kHead).disc({0, 1.765, .17}, {0, -.4, 1}, .03, 5);
        break;
    case Headwear::Bandana: s.tube({{{0, 1.44, .05}, .07}, {{0, 1.585, .025}, .15}}, 8, Caps::None); break;
    case Headwear::Aerial:
        s.spike({0, 1.78, 0}, {0, 1.95, 0}, .02, 3);
        s.light(kCherry, kHead).sphere({0, 1.94, 0}, .035, 4, 2);
        break;
    }
}

void extras(Sculptor& s, const Clothes& wear) {
    // Bound to the hips alone, so it does not follow the thighs. The hem at .5 is just above the
    // knees at .49.
    if (wear.skirt) s.hard(wear.top, kHips).tube({{{0, .5, .01}, .29, .95}, {{0, 1, 0}, .17, .72}}, 8, Caps::None);
    if (wear.shirtFront)
        s.hard(*wear.shirtFront, kChest)
            .quad({.04, 1.03, .116}, {.07, 1.34, .13}, {-.07, 1.34, .13}, {-.04, 1.03, .116});
    if (wear.pack) s.hard(*wear.pack, kChest).taperedBox({0, 1.04, -.17}, {.27, .15}, {.22, .1}, .34, {0, .01});
    if (wear.badge) s.light(*wear.badge, kChest).disc({-.07, 1.27, .128}, kForward, .04, 5);
}

} // namespace

// Only one side's arm and leg are given, at positive x. The jaw shares the head's place.
const Skeleton& personSkeleton() {
    static const Skeleton body{.hips{0, .92, 0},
                               .chest{0, 1.08, 0},
                               .head{0, 1.46, 0},
                               .jaw{0, 1.46, 0},
                               .arm{{.225, 1.35, 0}, {.27, 1.1, -.04}, {.28, .86, .03}},
                               .legs{{{.09, .88, 0}, {.1, .49, .04}, {.105, .08, -.01}}}};
    return body;
}

MeshPtr personMesh(Outfit outfit, int variant, bool far) {
    static Cache<std::tuple<Outfit, int, bool>, MeshPtr> meshes;
    // Taking the remainder before std::abs() keeps even the lowest int in range. It also comes
    // before the cache key is made, so -3 and 3 share one mesh.
    variant = std::abs(variant % kOutfitVariants);
    return meshes.get({outfit, variant, far}, [&] {
        const Clothes wear = clothesOf(outfit, variant);
        Sculptor sculptor(personSkeleton());
        figure(sculptor, wear, far);
        if (!far)
            for (const auto add : {face, headwear, extras}) add(sculptor, wear);
        return sculptor.build();
    });
}

} // namespace brontar::art
