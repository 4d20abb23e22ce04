/*
 * Checks the generated city models and the layouts built from them. Every piece goes through
 * expectSound with its own triangle budget, so richer art has to stay within the numbers given
 * here or raise them. The other tests place a building, a street plan and a surround in a world
 * and measure the result, mostly with a scale other than 1, to catch lengths that were not scaled.
 */
#include "content/art/Pickups.h"
#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "content/art/Surround.h"
#include "content/art/Vehicles.h"
#include "support/WorldTest.h"

namespace brontar::art {
namespace {

using CityArt = WorldTest;

// A piece with no far mesh counts as 0 triangles, so the default also demands that pieces checked
// without a far budget have none.
void expectSound(const Piece& piece, int mostTriangles, int mostFarTriangles = 0) {
    SCOPED_TRACE(piece.name);
    EXPECT_GT(piece.mesh->triangleCount(), 0);
    EXPECT_LE(piece.mesh->triangleCount(), mostTriangles);
    EXPECT_LE(piece.farMesh ? piece.farMesh->triangleCount() : 0, mostFarTriangles);
    EXPECT_GT(std::min({piece.size.x, piece.size.y, piece.size.z}), 0);
    EXPECT_FALSE(piece.debris.empty());
    // The product is finite only if all the numbers in both vectors are, so one test covers
    // position and normal.
    for (const Vertex& vertex : piece.mesh->vertices) ASSERT_TRUE(std::isfinite(dot(vertex.position, vertex.normal)));
}

TEST_F(CityArt, EveryPieceIsWholeAndWithinItsTriangleBudget) {
    // The variants start at -1, which the art functions must accept as well.
    for (int variant = -1; variant < kBuildingVariants; ++variant) {
        for (int i = 0; i < kBuildingKindCount; ++i) {
            const BuildingArt& art = buildingArt(BuildingKind(i), variant);
            expectSound(art, 210, 100);
            // This relies on the order of the enum: Hangar and every kind after it may take up to
            // two lots, while the kinds before it must fit one.
            const bool needsMoreRoom = BuildingKind(i) >= BuildingKind::Hangar;
            EXPECT_LT(std::max(art.size.x, art.size.z), needsMoreRoom ? 2 * kLotSize : kLotSize) << art.name;
        }
        for (int i = 0; i < kTreeCount; ++i) expectSound(treeArt(Tree(i), variant), 45, 22);
        for (int i = 0; i < kCarCount; ++i) expectSound(carArt(Car(i), variant), 200, 90);
        for (int i = 0; i < kPropCount; ++i) expectSound(propArt(Prop(i), variant), 700);
    }
    for (int i = 0; i < kArmourCount; ++i) expectSound(wreckOf(armourArt(Armour(i))), 300);
    for (int i = 0; i < kAircraftCount; ++i) expectSound(aircraftArt(Aircraft(i)), 600);
    for (int i = 0; i < kPickupCount; ++i) expectSound(pickupArt(Pickup(i)), 80);
}

TEST_F(CityArt, ABuildingLosesTheStagesThatAreSwitchedOffAndNeverGrowsBack) {
    const PlacedBuilding tower = placeBuilding(world.create("City"), buildingArt(BuildingKind::Tower));
    const auto shown = [&] { return tower.root.get<Model>()->mesh(); };
    // Hiding the whole building and showing it again must not count as losing its stages.
    tower.root.setActive(false);
    tower.root.setActive(true);
    EXPECT_EQ(shown(), tower.art.mesh);

    tower.stages.at(0)->setActive(false);
    EXPECT_LT(shown()->bounds().high.y, tower.art.size.y - 2);
    // The last stage goes first and an earlier one after it. The model must stay at the last
    // stage's remains and not return to a taller one.
    tower.stages.back()->setActive(false);
    tower.stages.at(1)->setActive(false);
    EXPECT_EQ(shown(), tower.art.stages.back().remains);
}

TEST_F(CityArt, ScaledStreetsKeepLotsAndPropsOffTheRoadsAndRoadsOutOfSites) {
    const StreetPlan plan{
        .columns = 4, .rows = 3, .sites = {{1, 0, 2, 2, Ground::Park}}, .lotsAlong = 3, .scale = 0.1f};
    const Streets streets = addStreets(world.create("City"), plan);
    // Of the 12 blocks the park covers 4, and each of the other 8 holds two rows of 3 lots, 48 in
    // all.
    EXPECT_EQ(streets.lots.size(), (12 - 4) * 6);
    // The 2 by 2 park swallows the one junction at its middle and the four road pieces that meet
    // there, so 20 junctions become 19 and 31 roads become 27.
    EXPECT_EQ(streets.junctions.size(), 5 * 4 - 1);
    EXPECT_EQ(streets.roads.size(), 4 * 4 + 5 * 3 - 4);

    const auto metresFromRoad = [&](Vec3 point) {
        float nearest = 1e9f;
        for (auto [from, to] : streets.roads) {
            const Vec3 a = streets.junctions.at(std::size_t(from)), b = streets.junctions.at(std::size_t(to));
            // Clamping between the two ends gives the nearest point on a road only because roads
            // run along an axis and from the lower end to the higher.
            nearest = std::min(nearest, distance(flat(point), glm::clamp(flat(point), a, b)));
        }
        // Dividing by the scale turns world distances back into the plan's own units, in which the
        // widths below are given.
        return nearest / plan.scale;
    };
    const float kerb = plan.roadWidth / 2;
    for (const auto& lot : streets.lots) {
        // The middle of the lot's front edge, half a lot ahead of its centre. It must lie exactly
        // where the pavement ends.
        const Vec3 frontage = lot.pose.position + lot.pose.rotation * kForward * (plan.lotSize / 2 * plan.scale);
        EXPECT_NEAR(metresFromRoad(frontage), kerb + plan.pavementWidth, 0.01f);
    }
    for (const auto* spots : {&streets.lamps, &streets.trees, &streets.furniture, &streets.signals})
        for (const auto& spot : *spots) EXPECT_GT(metresFromRoad(spot.pose.position), kerb);
    for (const auto& spot : streets.parking) EXPECT_NEAR(metresFromRoad(spot.pose.position), kerb - 1.2f, 0.01f);
}

TEST_F(CityArt, TheSurroundReachesFarOutOnEverySideAndLeavesTheTownOpen) {
    const Object& surround = addSurround(world.create("City"), {.size = {100, 60}, .scale = 0.5f});
    Bounds whole;
    for (const Ref<Model>& model : surround.allInChildren<Model>()) {
        whole.include(model->bounds());
        for (const Vertex& vertex : model->mesh()->vertices) {
            // Taking absolute values folds all four sides into one, so half the size, 50 by 30
            // less a small tolerance, is enough to test against. The scale does not shrink this
            // opening, and only parts higher than 2 may reach over it.
            const Vec3 point = glm::abs(model->object().pointToWorld(vertex.position));
            ASSERT_TRUE(point.x > 49.9f || point.z > 29.9f || point.y > 2);
        }
    }
    // The smallest of the four reaches is tested, so a single short side fails.
    EXPECT_GT(std::min({whole.high.x, whole.high.z, -whole.low.x, -whole.low.z}), 1000);
}

} // namespace
} // namespace brontar::art
