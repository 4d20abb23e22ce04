/*
 * Checks the basic helpers for rotations, number texts and random numbers, mostly at awkward
 * inputs such as zero or opposite directions, malformed numbers and the ends of a range.
 */
#include "support/WorldTest.h"

namespace brontar {
namespace {

TEST(Maths, EulerAnglesTurnRightLookDownAndReadBack) {
    EXPECT_TRUE(near(fromEuler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(near(fromEuler(90, 0, 0) * kForward, -kUp));
    // Fixes the order of turns: roll comes first and takes right to up, which the yaw then leaves
    // alone. Yaw first would end at -kForward.
    EXPECT_TRUE(near(fromEuler(0, 90, 90) * kRight, kUp));
    // The last two look straight down and straight up, where yaw and roll turn about the same line
    // and the reading must settle on one split.
    for (Vec3 angles : {Vec3{10, 20, 30}, Vec3{350, 200, 5}, Vec3{90, 40, 0}, Vec3{270, 300, 0}})
        EXPECT_TRUE(near(toEuler(fromEuler(angles)), angles, 0.05f));
}

TEST(Maths, DegenerateDirectionsGiveUsableRotations) {
    EXPECT_EQ(facing(kZero), kNoRotation);
    EXPECT_TRUE(near(facing(kUp) * kForward, kUp));
    // Opposite directions have no single shortest turn, so an axis has to be chosen.
    EXPECT_TRUE(near(rotationBetween(kRight, -kRight) * kRight, -kRight));
    EXPECT_FLOAT_EQ(angleDelta(350, 10), 20);
}

TEST(NumberText, WritesShortestAndReadsOnlyWholeNumbers) {
    EXPECT_EQ(toText(100.0f), "100");
    EXPECT_EQ(toText(0.1f), "0.1");
    EXPECT_EQ(toText(true), "True");
    // A half is rounded away from zero, and a negative number that rounds to zero loses its sign.
    EXPECT_EQ(toText(2.5, 0), "3");
    EXPECT_EQ(toText(-0.01, 1), "0.0");
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseNumber("-1.5e2"), -150);
    for (const char* bad : {"", "1,5", "12x", "99999999999", "+-1"}) EXPECT_FALSE(parseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf"}) EXPECT_FALSE(parseNumber(bad)) << bad;
}

TEST(Random, ReachesBothEndsOfARangeAndRepeatsFromASeed) {
    Random one(7), same(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = one.between(-2, 2);
        EXPECT_EQ(value, same.between(-2, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

} // namespace
} // namespace brontar
