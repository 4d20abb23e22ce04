// The kerning pairs of a typeface, read from its glyph positioning table. The typefaces we ship keep their pairs only
// there and have no old-style kerning table, so FreeType on its own reports none. Needs no FreeType.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace brontar::ui::font {

class Kerning {
public:
    Kerning() = default;
    /// Anything malformed reads as no kerning: a font file is not ours to trust.
    explicit Kerning(std::vector<std::uint8_t> positioningTable);

    /// What to add to the left glyph's advance when the right one follows, in font units.
    int between(std::uint16_t left, std::uint16_t right) const;
    bool empty() const { return pairLookups_.empty(); }

private:
    int lookUp(std::uint16_t left, std::uint16_t right) const;

    std::vector<std::uint8_t> table_;
    /// Where each pair-adjustment subtable starts, a list to a lookup of the kerning feature, in the table's order.
    std::vector<std::vector<std::size_t>> pairLookups_;
    mutable std::unordered_map<std::uint32_t, int> known_;
};

} // namespace brontar::ui::font
