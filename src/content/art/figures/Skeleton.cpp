/*
 * Places the bones of a figure and works out how they turn to meet a stance. Bone numbers drive it
 * all: parents come before their children, and from `kFan` on an even number is a right bone and
 * the next odd one its left twin. `pose` sets hips and chest first, because the arms and legs read
 * those rotations to bring their targets into the space of their parent bone. `bend` then solves a
 * limb from its two lengths and the place its end should reach.
 */
#include "content/art/figures/Skeleton.h"

#include "platform/core/NumberText.h"

#include <array>

namespace brontar::art {
namespace {

constexpr float kToeDipDegrees = 130;
constexpr Vec3 kFanSpreadDegrees{0, -22, 20};

/// Mirrors what is given for the right side when the bone is on the left.
Vec3 sided(Vec3 v, int bone) { return bone >= kFan && bone % 2 == 1 ? Vec3(-v.x, v.y, v.z) : v; }

// The result is lower than `bone`, as `assemble` needs. Later thighs go to the hips too: with a
// second pair, 22 is a thigh and 24, its shin, hangs from 22.
int parentOf(int bone) {
    static constexpr std::array<int, kFan> kAlongSpine{-1, kHips, kChest, kHead, kHips, kTail, kMidTail, kHead};
    if (bone < kFan) return kAlongSpine[std::size_t(bone)];
    if (bone < kForearm) return kChest;
    return bone >= kThigh && (bone - kThigh) % kBonesPerLegPair < 2 ? kHips : bone - 2;
}

/// Bends the limb that starts at `bone` so that its end lies `way` from its root, or as near as it reaches.
/// Gives the lower half's rotation; all in the space of the limb's parent.
Quat bend(Posture& posture, int bone, const Limb& limb, Vec3 way) {
    // The limb is mirrored here, but `way` must arrive already mirrored, and must not be zero,
    // since its direction is used.
    const Vec3 upper = sided(limb.middle - limb.root, bone), lower = sided(limb.end - limb.middle, bone);
    const float a = length(upper), b = length(lower);
    // Keeps the limb from folding flat or locking straight. It also keeps `span` above zero for
    // the division below.
    const float span = std::clamp(length(way), std::abs(a - b) + 0.1f * a, (a + b) * 0.999f);
    const Vec3 restingLine = normalized(upper + lower), line = normalized(way);
    const Quat swing = rotationBetween(restingLine, line);
    // The side to which the limb bows at rest, carried along by the swing. A limb modelled
    // perfectly straight would give no direction here.
    const Vec3 fold = swing * normalized(projectOnPlane(upper, restingLine));
    // The law of cosines. With both halves .15 and a span of .24, the joint lies .12 along the
    // line and .09 out from it.
    const float along = (a * a - b * b + span * span) / (2 * span);
    const Vec3 middle = line * along + fold * std::sqrt(std::max(a * a - along * along, 0.0f));

    const Quat upperTurn = rotationBetween(swing * upper, middle) * swing;
    const Quat lowerTurn = rotationBetween(swing * lower, line * span - middle) * swing;
    posture.joints[std::size_t(bone)].rotation = upperTurn;
    // A joint's rotation is relative to its parent, so the upper half's turn is taken out of the
    // lower's.
    posture.joints[std::size_t(bone + 2)].rotation = glm::conjugate(upperTurn) * lowerTurn;
    return lowerTurn;
}

/// A foot's offset in leg lengths: back at an even pace while it is down, then forward through the air.
Vec3 stepOffset(const Steps& steps, float phase) {
    // With a contact of .5 and a sweep of .6, the foot lands .3 ahead, passes under at phase .25
    // and lifts off .3 behind. The flight starts and ends at those same places.
    if (phase < steps.contact) return kForward * (steps.sweep * (0.5f - phase / steps.contact));
    const float flight = (phase - steps.contact) / (1 - steps.contact);
    return {0, steps.lift * std::sin(flight * kPi), steps.sweep * (smoothStep(flight) - 0.5f)};
}

void poseArms(const Skeleton& body, Posture& posture, const Stance& stance) {
    const Quat chest = posture.joints[kHips].rotation * posture.joints[kChest].rotation;
    for (const int side : {0, 1}) {
        const Vec4 hand = side == 0 ? stance.rightHand : stance.leftHand;
        // The fourth number fades out the resting line: 0 moves the hand from where it rests, 1
        // measures from the shoulder alone. Scaled and added stances may fall in between.
        const Vec3 way = (body.arm.end - body.arm.root) * (1 - hand.w) + Vec3(hand) * body.arm.length();
        const Quat forearm = chest * bend(posture, kArm + side, body.arm, sided(way, kArm + side));
        if (stance.steady <= 0) continue;
        // Cancels the turns of chest and forearm, so that the hand keeps its direction whatever
        // the arm does.
        const Quat level = glm::conjugate(forearm) * aroundAxis(kRight, stance.wrist);
        posture.joints[std::size_t(kHand + side)].rotation = blend(kNoRotation, level, stance.steady);
    }
}

void poseLegs(const Skeleton& body, Posture& posture, const Stance& stance, const Steps& steps) {
    const Joint hips = posture.joints[kHips];
    const Quat toHips = glm::conjugate(hips.rotation);
    for (int pair = 0; pair < int(body.legs.size()); ++pair)
        for (const int side : {0, 1}) {
            const Limb& leg = body.legs[std::size_t(pair)];
            const int thigh = kThigh + pair * kBonesPerLegPair + side;
            // Feet half a cycle apart: right front 0, left front .5, and the second pair the other
            // way round, so that diagonal feet move together.
            const Vec3 step = stepOffset(steps, wrap(steps.phase + float(pair + side) / 2, 1));
            const Vec3 placed = pair > 0 ? kZero : side == 0 ? stance.rightFoot : stance.leftFoot;
            const Vec3 foot = sided(leg.end + (step + placed) * body.legLength(), thigh);
            // A planted foot stays where it is while the hips move, so its place is brought into
            // the hips' space. An airborne one keeps its resting offset and travels with them.
            const Vec3 fromHips = blend(toHips * (foot - hips.position), foot - body.hips, stance.airborne);
            const Quat shin = bend(posture, thigh, leg, fromHips - (sided(leg.root, thigh) - body.hips));
            // Undoes shin and hips to lay the sole level, then dips the toes of a raised foot,
            // more the further back it is.
            const Quat sole =
                glm::conjugate(shin) * toHips * aroundAxis(kRight, step.y * kToeDipDegrees * (0.3f - step.z));
            posture.joints[std::size_t(thigh + 4)].rotation = blend(sole, kNoRotation, stance.airborne);
        }
}

template <class Combine>
Stance fieldByField(const Stance& a, const Stance& b, Combine both) {
    // Follows the order in which `Stance` declares its fields. One left out here would fall back
    // to its default whenever stances are scaled or added.
    return {both(a.shift, b.shift),       both(a.hips, b.hips),
            both(a.chest, b.chest),       both(a.head, b.head),
            both(a.jaw, b.jaw),           both(a.tail, b.tail),
            both(a.fans, b.fans),         both(a.rightHand, b.rightHand),
            both(a.leftHand, b.leftHand), both(a.rightFoot, b.rightFoot),
            both(a.leftFoot, b.leftFoot), both(a.airborne, b.airborne),
            both(a.steady, b.steady),     both(a.wrist, b.wrist)};
}

} // namespace

Stance Stance::operator*(float factor) const {
    return fieldByField(*this, *this, [factor](const auto& field, const auto&) { return field * factor; });
}

Stance Stance::operator+(const Stance& other) const { return fieldByField(*this, other, std::plus()); }

Vec3 Skeleton::restingPlace(int bone) const {
    if (bone < kArm)
        return sided(std::array{hips, chest, head, jaw, tail, midTail, tailTip, crest, fan, fan}[std::size_t(bone)],
                     bone);
    const Limb& limb = bone < kThigh ? arm : legs.at(std::size_t((bone - kThigh) / kBonesPerLegPair));
    // Limb bones run root, middle, end in pairs, so halving gives the joint and the remainder by 3
    // starts afresh at the next limb: 16 is a thigh, 18 a shin, 22 a thigh again.
    return sided(std::array{limb.root, limb.middle, limb.end}[std::size_t((bone - kArm) / 2 % 3)], bone);
}

// The order must match the `Bone` numbers, which index this list. A second pair of legs gets names
// such as "RightThigh2".
std::vector<std::string> Skeleton::boneNames() const {
    std::vector<std::string> names{"Hips", "Chest", "Head", "Jaw", "Tail", "MidTail", "TailTip", "Crest"};
    const auto addPair = [&](const std::string& name) { names.insert(names.end(), {"Right" + name, "Left" + name}); };
    for (const char* name : {"Fan", "Arm", "Forearm", "Hand"}) addPair(name);
    for (std::size_t pair = 0; pair < legs.size(); ++pair)
        for (const char* name : {"Thigh", "Shin", "Foot"}) addPair(name + (pair > 0 ? toText(pair + 1) : ""));
    return names;
}

std::vector<Ref<Object>> Skeleton::assemble(Object& root) const {
    const std::vector<std::string> names = boneNames();
    std::vector<Ref<Object>> bones{root.create(names[kHips], hips)};
    for (int bone = kChest; bone < boneCount(); ++bone)
        bones.emplace_back(mount(bones, parentOf(bone), names[std::size_t(bone)], restingPlace(bone)));
    return bones;
}

Object& Skeleton::mount(const std::vector<Ref<Object>>& bones, int bone, std::string name, Vec3 place) const {
    // Offsets are relative to the parent: a jaw at {0, .805, .13} on a head at {0, .78, .11} is
    // placed at {0, .025, .02}.
    return bones.at(std::size_t(bone))->create(std::move(name), place - restingPlace(bone));
}

void Skeleton::pose(Posture& posture, const Stance& stance, const Steps& steps) const {
    std::vector<Joint>& joints = posture.joints;
    joints[kHips].position = hips + stance.shift * legLength();
    joints[kHips].rotation = fromEuler(stance.hips);
    joints[kChest].rotation = fromEuler(stance.chest);
    joints[kHead].rotation = fromEuler(stance.head);
    // Here and below, a joint lying exactly on its parent counts as absent and keeps the rotation
    // that the posture came with.
    if (jaw != head) joints[kJaw].rotation = aroundAxis(kRight, stance.jaw);
    if (crest != head) joints[kCrest].rotation = fromEuler(-stance.jaw / 2 - stance.shift.y * 90, 0, stance.tail.y);
    if (tail != hips)
        joints[kTail].rotation = joints[kMidTail].rotation = joints[kTailTip].rotation =
            fromEuler(stance.tail.x, stance.tail.y, 0);
    if (fan != chest) {
        joints[kFan].rotation = fromEuler(kFanSpreadDegrees * stance.fans);
        // Mirroring in x reverses turns about y and z, the only ones in `kFanSpreadDegrees`, so
        // the left takes the negated angles.
        joints[kFan + 1].rotation = fromEuler(kFanSpreadDegrees * -stance.fans);
    }
    poseArms(*this, posture, stance);
    poseLegs(*this, posture, stance, steps);
}

} // namespace brontar::art
