/*
 * Sums the alpha that painted shapes leave in a small bitmap and compares it with their geometric
 * area, then sends a bitmap through a PNG file and back.
 */
#include "platform/render/Bitmap.h"
#include "platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace brontar {
namespace {

TEST(Bitmap, ShapesCoverTheirAreaAndSoftEdgesKeepTheirColour) {
    const std::pair<void (*)(Bitmap&), float> cases[] = {
        {[](Bitmap& b) {
             // Clipped at the left edge, 10.5 of the 15.5 width remains, and 10.5 * 10 = 105.
             b.rectangle({-5, 2.5f, 15.5f, 10}, kRed);
         },
         105},
        {[](Bitmap& b) {
             b.circle({20, 20}, 10, kRed);
         },
         100 * kPi},
        {[](Bitmap& b) {
             b.ellipse({20, 20}, {15, 8}, kRed);
         },
         120 * kPi},
        {[](Bitmap& b) {
             // The line is 30 long and 4 wide, so 120, and its round ends add a circle of radius
             // 2.
             b.line({5, 5}, {23, 29}, 4, kRed);
         },
         120 + 4 * kPi},
        {[](Bitmap& b) {
             b.polygon({{5, 5}, {35, 5}, {20, 20}, {35, 35}, {5, 35}}, kRed);
         },
         675},
        {[](Bitmap& b) {
             // Only a quarter of the erasing circle lies on the bitmap: 400 * kPi / 4.
             b.rectangle(b.area(), kRed).setErasing(true).circle({0, 0}, 20, kWhite);
         },
         1600 - 100 * kPi},
    };
    for (auto [paint, area] : cases) {
        Bitmap bitmap(40, 40);
        paint(bitmap);
        float covered = 0;
        for (int i = 0; i < 40 * 40; ++i) {
            const Color color = bitmap.pixel(i % 40, i / 40);
            covered += color.a;
            // A partly covered pixel lowers its alpha alone; colour multiplied by alpha would fail
            // here.
            EXPECT_TRUE(color.a == 0 || color.r > 0.99f);
        }
        EXPECT_NEAR(covered, area, area * 0.015f);
    }
}

TEST(Bitmap, ReadsBackItsOwnPngAndRefusesOtherBytes) {
    Bitmap bitmap(9, 5);
    bitmap.circle({3, 2}, 2.5f, rgb(0x3080C0));
    const TemporaryFolder folder;
    bitmap.savePng(folder.path() / "a.png");
    std::ifstream file(folder.path() / "a.png", std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});

    EXPECT_EQ(Bitmap::decode(bytes).value().rgba(), bitmap.rgba());
    // Twenty bytes keep the PNG signature but end inside the header chunk.
    bytes.resize(20);
    EXPECT_FALSE(Bitmap::decode(bytes));
    EXPECT_FALSE(Bitmap::decode({}));
    EXPECT_THROW(bitmap.savePng(folder.path() / "missing" / "a.png"), std::runtime_error);
}

} // namespace
} // namespace brontar
