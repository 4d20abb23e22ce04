#include "platform/physics/inner/Form.h"

#include "support/WorldTest.h"

namespace brontar::physics {
namespace {

/// A town's block of pavement: a slab whose sides slope down to the road, its corners given twice over.
Shape kerbedBlock(float halfWidth, float rise, float slope) {
    CollisionMesh hull;
    for (const float y : {-rise, rise})
        for (const float x : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f}) {
                const float half = halfWidth + (y < 0 ? slope : -slope);
                hull.vertices.insert(hull.vertices.end(), 2, {x * half, y, z * half});
            }
    return Shape::mesh(std::move(hull));
}

TEST(FormTest, AnUprightLineThroughABoxMeetsItWhereCastsDo) {
    struct Case {
        const char* name;
        Pose pose;
    };
    const Shape box = Shape::box({6, 2, 10});
    for (const Case& each : {Case{"level", {{10, 5, -3}}}, Case{"turned", {{10, 5, -3}, fromEuler(0, 35, 0)}},
                             Case{"tilted", {{-4, 1, 2}, fromEuler(25, 0, 10)}}}) {
        const Form form(box, kOne, each.pose, false);
        int met = 0;
        for (float x = -8; x <= 8; x += 0.7f)
            for (float z = -8; z <= 8; z += 0.7f) {
                const Vec3 at = each.pose.position + Vec3(x, 0, z);
                const auto stretch = form.upright(at.x, at.z);
                const auto top = form.cast({at.x, 50, at.z}, -kUp, 100, 0);
                const auto bottom = form.cast({at.x, -50, at.z}, kUp, 100, 0);
                ASSERT_EQ(stretch.has_value(), top.has_value()) << each.name << " at " << x << ", " << z;
                if (!top) continue;
                ++met;
                // A cast stops a little short, most of all where it grazes an edge.
                EXPECT_NEAR(stretch->high, top->point.y, 2e-3f) << each.name;
                EXPECT_NEAR(stretch->low, bottom->point.y, 2e-3f) << each.name;
                EXPECT_TRUE(brontar::near(stretch->highNormal, top->normal, 1e-3f)) << each.name;
            }
        EXPECT_GT(met, 50) << each.name;
    }
    // A line that runs along a side still meets it, as a cast does.
    const Form level(box, kOne, {{10, 5, -3}}, false);
    EXPECT_TRUE(level.upright(13, -3));
    EXPECT_FALSE(level.upright(13.01f, -3));
}

TEST(FormTest, AnUprightLineFindsAHullsSlopesAndItsMargin) {
    constexpr float kMargin = 0.01f;
    const Form block(kerbedBlock(53, 0.12f, 0.5f), kOne, {{0, 0, -59}}, false);
    ASSERT_TRUE(block.hasFaces());
    const auto middle = block.upright(-20, -40);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->high, 0.12f + kMargin, 1e-4f);
    EXPECT_NEAR(middle->low, -0.12f - kMargin, 1e-4f);
    EXPECT_EQ(middle->highNormal, kUp);

    // Halfway down the kerb on the north side, and on the west, the top is the slope's.
    const Vec3 slope = normalized({0, 1, 0.24f});
    const auto north = block.upright(-20, -59 + 53), west = block.upright(-53, -40);
    ASSERT_TRUE(north && west);
    EXPECT_NEAR(north->high, kMargin / slope.y, 1e-4f);
    EXPECT_TRUE(brontar::near(north->highNormal, slope, 1e-4f));
    EXPECT_NEAR(west->high, kMargin / slope.y, 1e-4f);
    EXPECT_TRUE(brontar::near(west->highNormal, {-slope.z, slope.y, 0}, 1e-4f));

    // Just beyond the foot of the kerb there is nothing.
    EXPECT_FALSE(block.upright(-20, -59 + 53.6f));
    EXPECT_FALSE(block.upright(53.6f, -40));

    // Scaled and turned, it is still exact.
    const Form turned(kerbedBlock(5, 0.12f, 0.5f), {2, 3, 2}, {{7, 1, 7}, fromEuler(0, 90, 0)}, false);
    const auto top = turned.upright(7 + 9, 7);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->high, 1 + 3 * 0.12f + kMargin, 1e-3f);
    EXPECT_FALSE(turned.upright(7 + 11.1f, 7));

    // A flat hull has no faces to bound it, and is left to casts.
    const Form flat(Shape::mesh({{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}}), kOne, {}, false);
    EXPECT_FALSE(flat.hasFaces());
}

} // namespace
} // namespace brontar::physics
