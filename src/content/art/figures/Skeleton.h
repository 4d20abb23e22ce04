// The one skeleton that monsters and people share, and how it takes up a stance. Clips say where hips, hands and feet
// go, in lengths of the figure's own limbs, and elbows and knees follow; so one clip suits every build.
#pragma once

#include "platform/animation/Clip.h"
#include "platform/scene/Object.h"

namespace brontar::art {

/// From `kFan` on these are the right side's, and the left side's is the next number.
enum Bone {
    kHips,
    kChest,
    kHead,
    kJaw,
    kTail,
    kMidTail,
    kTailTip,
    /// Anything that nods on top of the head.
    kCrest,
    /// A wing or a fin.
    kFan,
    kArm = kFan + 2,
    kForearm = kArm + 2,
    kHand = kForearm + 2,
    kThigh = kHand + 2,
    kShin = kThigh + 2,
    kFoot = kShin + 2,
};
/// The bones of each further pair of legs come this much later.
inline constexpr int kBonesPerLegPair = 6;
constexpr int twinOf(int bone) { return bone >= kFan ? bone ^ 1 : bone; }

/// Puts a hand that far from its shoulder, in arm lengths in the chest's space, with x outwards.
constexpr Vec4 reach(float out, float up, float ahead) { return {out, up, ahead, 1}; }
/// Moves a hand that far from where it rests.
constexpr Vec4 nudge(float out, float up, float ahead) { return {out, up, ahead, 0}; }

/// How a figure differs from standing at rest. Angles are Euler degrees. Stances can be scaled and added.
struct Stance {
    /// In leg lengths.
    Vec3 shift = kZero;
    Vec3 hips = kZero, chest = kZero, head = kZero;
    float jaw = 0;
    /// Each of the tail's joints: up, and to the left.
    Vec2 tail{0, 0};
    /// -1 is folded, 1 spread.
    float fans = 0;
    Vec4 rightHand{0}, leftHand{0};
    /// The front pair, in leg lengths with x outwards.
    Vec3 rightFoot = kZero, leftFoot = kZero;
    /// At 1 the feet leave the ground and go with the hips.
    float airborne = 0;
    /// At 1 the hands face straight ahead whatever the arms do, tilted down by `wrist`.
    float steady = 0, wrist = 0;

    Stance operator*(float factor) const;
    Stance operator+(const Stance& other) const;
};

/// Where the legs are in their cycle. The right front foot lands at phase 0, the left at a half.
struct Steps {
    float phase = 0;
    /// The share of the cycle for which a foot is down.
    float contact = 0.5f;
    /// How far a planted foot travels back, and how high a free one rises, in leg lengths.
    float sweep = 0, lift = 0;
};

/// The right one of a pair, slightly bent the way its middle joint folds.
struct Limb {
    Vec3 root, middle, end;

    float length() const { return distance(root, middle) + distance(middle, end); }
};

/// The joints at rest, in the figure's space: feet at the origin, facing z.
struct Skeleton {
    Vec3 hips, chest, head, jaw;
    Vec3 tail = hips, midTail = hips, tailTip = hips, crest = head, fan = chest;
    Limb arm;
    /// Front pair first.
    std::vector<Limb> legs;

    int boneCount() const { return kThigh + int(legs.size()) * kBonesPerLegPair; }
    float legLength() const { return legs.front().length(); }
    Vec3 restingPlace(int bone) const;
    std::vector<std::string> boneNames() const;
    /// Makes the bones as objects below `root`.
    std::vector<Ref<Object>> assemble(Object& root) const;
    /// A new child of one of those bones, at a place in the figure's space.
    Object& mount(const std::vector<Ref<Object>>& bones, int bone, std::string name, Vec3 place) const;
    void pose(Posture& posture, const Stance& stance, const Steps& steps = {}) const;
};

} // namespace brontar::art
