#include "platform/ui/Kerning.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace brontar::ui::font {
namespace {

/// Big-endian words, as a font file holds them.
std::vector<std::uint8_t> words(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int value : values) bytes.insert(bytes.end(), {std::uint8_t(value >> 8), std::uint8_t(value)});
    return bytes;
}

void append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

/// Glyph 5 then 7 by `first`, 5 then 9 by -10: one pair set, advances only.
std::vector<std::uint8_t> pairsByGlyph(int first) { return words({1, 22, 4, 0, 1, 12, 2, 7, first, 9, -10, 1, 1, 5}); }

/// Glyphs 5 and 6 on the left, in classes 0 and 1; glyph 8 on the right, in class 1. Each record also moves the
/// glyph by 99, which is no kerning.
std::vector<std::uint8_t> pairsByClass() {
    return words({2, 32, 5, 0, 42, 50, 2, 2, 99, 0, 99, -25, 99, 0, 99, -60, 2, 1, 5, 6, 0, 1, 6, 1, 1, 2, 1, 8, 8, 1});
}

/// Kerning in lookups 0 (two subtables) and 1 (the class pairs, behind an extension); lookup 2 belongs to
/// another feature.
std::vector<std::uint8_t> positioningTable() {
    std::vector<std::uint8_t> table = words({1, 0, 0, 10, 38});
    append(table, words({2, 0x6B65, 0x726E, 14, 0x6D61, 0x726B, 22, 0, 2, 0, 1, 0, 1, 2}));
    append(table, words({3, 8, 74, 142}));
    append(table, words({2, 0, 2, 10, 38}));
    append(table, pairsByGlyph(-40));
    append(table, pairsByGlyph(-500));
    append(table, words({9, 0, 1, 8, 1, 2, 0, 8}));
    append(table, pairsByClass());
    append(table, words({2, 0, 1, 8}));
    append(table, pairsByGlyph(-1000));
    return table;
}

constexpr struct {
    std::uint16_t left, right;
    int kerning;
} kPairs[] = {{5, 7, -40}, {5, 9, -10}, {5, 8, -25}, {6, 8, -60}, {6, 7, 0}, {3, 8, 0}, {7, 5, 0}};

TEST(Kerning, ReadsPairsByGlyphAndByClassFromTheKerningFeatureOnly) {
    const Kerning kerning(positioningTable());
    ASSERT_FALSE(kerning.empty());
    for (const auto& pair : kPairs) EXPECT_EQ(kerning.between(pair.left, pair.right), pair.kerning) << pair.left;
}

TEST(Kerning, ACutOrEmptyTableReadsNothingBeyondItsEnd) {
    const std::vector<std::uint8_t> whole = positioningTable();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const Kerning kerning(std::vector<std::uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(size)));
        for (const auto& pair : kPairs) kerning.between(pair.left, pair.right);
    }
    EXPECT_TRUE(Kerning().empty());
    EXPECT_EQ(Kerning().between(5, 7), 0);
}

} // namespace
} // namespace brontar::ui::font
