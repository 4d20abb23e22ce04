/*
 * Builds solids and measures their signed volume, which shows in one number whether faces are
 * missing or turned inwards. A second test mirrors part of a skinned mesh and checks where the
 * copy lies and which bone it follows.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace brontar {
namespace {

/// Positive only for a closed shape whose triangles all face out.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 outward = cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // The stored normals must agree with the winding; a triangle without area fails too, as
        // its cross product is zero.
        for (std::size_t k : {0, 1, 2}) EXPECT_GT(dot(outward, at(k).normal), 0);
        // Signed volume of the tetrahedron between the triangle and the origin; over a closed
        // surface the parts outside the solid cancel out.
        volume += dot(at(0).position, outward) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenSmoothOrMirrored) {
    struct Case {
        const char* name;
        void (*model)(MeshBuilder&);
        float volume;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.box(kOne, {1, 2, 3});
         },
         6},
        {"bevelled",
         [](MeshBuilder& b) {
             // A plain box would hold 8 and miss by 0.11, more than the 0.079 allowed.
             b.bevelledBox(kOne, {2, 2, 2}, 0.1f);
         },
         7.89f},
        {"ridge",
         [](MeshBuilder& b) {
             b.taperedBox(kOne, {2, 2}, {2, 0}, 1);
         },
         2},
        {"cylinder",
         [](MeshBuilder& b) {
             b.cylinder(kZero, {2, 0, 0}, 1, 40);
         },
         2 * kPi},
        {"cone",
         [](MeshBuilder& b) {
             b.cone(kZero, {0, -3, 0}, 1, 40);
         },
         kPi},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.ellipsoid(kOne, {1, 2, 3}, 60);
         },
         8 * kPi},
        {"concave",
         [](MeshBuilder& b) {
             b.extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 0, 2);
         },
         6},
        {"backwards",
         [](MeshBuilder& b) {
             // The end lies before the start, yet the faces must still point outwards.
             b.extrude({{0, 0}, {0, 2}, {1, 0}}, 1, -1);
         },
         2},
    };
    for (const Case& each : cases)
        for (bool smoothAndMirrored : {false, true}) {
            SCOPED_TRACE(each.name);
            MeshBuilder builder;
            builder.translate({5, 6, 7}).rotate(10, 20, 30);
            // A negative scale on one axis reverses the winding, so the builder has to turn the
            // triangles back.
            if (smoothAndMirrored) builder.smooth().scale({-1, 1, 1});
            each.model(builder);
            EXPECT_NEAR(volumeOf(*builder.build()), each.volume, each.volume * 0.01f);
        }
}

TEST(MeshBuilder, MirrorsAcrossTheCurrentSpaceOntoTheTwinBone) {
    MeshBuilder builder;
    builder.translate({10, 0, 0}).box(kZero, kOne);
    EXPECT_TRUE(builder.build()->skin.empty());

    const auto limb = builder.mark();
    // The box at x 13 gets its twin at x 7; the one at x 10 precedes the mark and is not copied,
    // which makes three.
    builder.bone(1).box({3, 0, 0}, kOne).mirror(limb, [](int bone) { return bone == 1 ? 2 : bone; });
    const MeshPtr mesh = builder.build();
    EXPECT_NEAR(volumeOf(*mesh), 3, 0.001f);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const float x = mesh->vertices[i].position.x;
        EXPECT_EQ(mesh->skin.at(i).bones[0], x > 12 ? 1 : x < 8 ? 2 : 0);
    }
}

} // namespace
} // namespace brontar
