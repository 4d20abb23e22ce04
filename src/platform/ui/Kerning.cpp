/*
 * Finds kerning pairs in the bytes of an OpenType GPOS table. The constructor walks from the
 * features to their lookups and keeps the offsets of the pair-adjustment subtables. A query
 * searches those subtables through pairIn and remembers the sum. The offsets are positions in
 * table_, so the bytes must stay unchanged for as long as the object is used.
 */
#include "platform/ui/Kerning.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace brontar::ui::font {
namespace {

constexpr std::uint32_t kKerningFeature = 0x6B65726E; // "kern"
constexpr std::uint16_t kPairAdjustment = 2, kExtension = 9;
/// A value record's fields before its horizontal advance, and that field itself.
constexpr std::uint16_t kPlacements = 0x0003, kHorizontalAdvance = 0x0004;

/// Big-endian words; whatever lies beyond the end reads as zero, which every reader below takes as "nothing here".
struct Bytes {
    // A view only: the table must outlive it.
    std::span<const std::uint8_t> data;

    std::uint16_t u16(std::size_t at) const {
        return at + 2 <= data.size() ? std::uint16_t(data[at] << 8 | data[at + 1]) : 0;
    }
    std::int16_t s16(std::size_t at) const { return std::int16_t(u16(at)); }
    std::uint32_t u32(std::size_t at) const { return std::uint32_t(u16(at)) << 16 | u16(at + 2); }
};

/// The glyph's place in a coverage table, or -1.
int coverageIndex(const Bytes& b, std::size_t coverage, std::uint16_t glyph) {
    // Format 1 lists single glyphs, and format 2 lists ranges of three words: first glyph, last
    // glyph and the index of the first.
    const std::uint16_t format = b.u16(coverage), count = b.u16(coverage + 2);
    const std::size_t first = coverage + 4;
    for (std::uint16_t i = 0; i < count; ++i) {
        if (format == 1 && b.u16(first + 2 * i) == glyph) return i;
        const std::size_t range = first + 6 * std::size_t(i);
        // In a range of glyphs 10 to 20 whose first index is 5, glyph 12 has index 7.
        if (format == 2 && b.u16(range) <= glyph && glyph <= b.u16(range + 2))
            return b.u16(range + 4) + glyph - b.u16(range);
    }
    return -1;
}

/// A glyph that no class names is in class 0.
std::uint16_t classOf(const Bytes& b, std::size_t classes, std::uint16_t glyph) {
    const std::uint16_t format = b.u16(classes);
    if (format == 1) {
        const std::uint16_t start = b.u16(classes + 2), count = b.u16(classes + 4);
        // The subtraction is done in int, and the first test keeps it from going negative.
        return glyph >= start && glyph - start < count ? b.u16(classes + 6 + 2 * std::size_t(glyph - start)) : 0;
    }
    const std::uint16_t ranges = format == 2 ? b.u16(classes + 2) : 0;
    for (std::uint16_t i = 0; i < ranges; ++i) {
        const std::size_t range = classes + 4 + 6 * std::size_t(i);
        if (b.u16(range) <= glyph && glyph <= b.u16(range + 2)) return b.u16(range + 4);
    }
    return 0;
}

int advanceIn(const Bytes& b, std::size_t record, std::uint16_t format) {
    if (!(format & kHorizontalAdvance)) return 0;
    // A record holds only the fields whose bits are set, two bytes each. With format 0x0005 one
    // placement comes first, so the advance is at byte 2.
    return b.s16(record + 2 * std::size_t(std::popcount(std::uint16_t(format & kPlacements))));
}

/// The first glyph's adjustment, or nothing when the subtable does not hold the pair.
std::optional<int> pairIn(const Bytes& b, std::size_t subtable, std::uint16_t left, std::uint16_t right) {
    // Offsets inside a subtable count from its own start. Coverage lists left glyphs only, and its
    // index also picks the pair set in format 1.
    const int covered = coverageIndex(b, subtable + b.u16(subtable + 2), left);
    if (covered < 0) return std::nullopt;
    const std::uint16_t format1 = b.u16(subtable + 4), format2 = b.u16(subtable + 6);
    // Every entry holds a record for each glyph of the pair. The right glyph's is never read, but
    // its size counts in the stride.
    const std::size_t recordSize = 2 * std::size_t(std::popcount(format1) + std::popcount(format2));
    if (b.u16(subtable) == 1) {
        if (covered >= b.u16(subtable + 8)) return std::nullopt;
        const std::size_t set = subtable + b.u16(subtable + 10 + 2 * std::size_t(covered));
        const std::size_t pairSize = 2 + recordSize;
        for (std::uint16_t i = 0, count = b.u16(set); i < count; ++i)
            if (const std::size_t pair = set + 2 + pairSize * i; b.u16(pair) == right)
                return advanceIn(b, pair + 2, format1);
        // Empty, not 0, so that lookUp goes on to the next subtable.
        return std::nullopt;
    }
    if (b.u16(subtable) != 2) return std::nullopt;
    const std::uint16_t leftClass = classOf(b, subtable + b.u16(subtable + 8), left);
    const std::uint16_t rightClass = classOf(b, subtable + b.u16(subtable + 10), right);
    const std::uint16_t leftClasses = b.u16(subtable + 12), rightClasses = b.u16(subtable + 14);
    if (leftClass >= leftClasses || rightClass >= rightClasses) return std::nullopt;
    // The matrix runs by left class, then right class. With 4 right classes and records of 2
    // bytes, classes 2 and 1 give entry 9, at byte 16 + 18 = 34. A pair of known classes is a hit
    // even when its value is 0, and that ends the search in this lookup.
    return advanceIn(b, subtable + 16 + recordSize * (std::size_t(leftClass) * rightClasses + rightClass), format1);
}

/// The lookups that the kerning feature names, once each and in the table's order.
std::vector<std::uint16_t> kerningLookups(const Bytes& b) {
    std::vector<std::uint16_t> lookups;
    const std::size_t features = b.u16(6);
    for (std::uint16_t i = 0, count = b.u16(features); i < count; ++i) {
        const std::size_t record = features + 2 + 6 * std::size_t(i);
        if (b.u32(record) != kKerningFeature) continue;
        const std::size_t feature = features + b.u16(record + 4);
        for (std::uint16_t j = 0, indices = b.u16(feature + 2); j < indices; ++j)
            lookups.push_back(b.u16(feature + 4 + 2 * std::size_t(j)));
    }
    // Several feature records, say for different scripts, can name the same lookup. Without
    // removing repeats its adjustment would be added more than once.
    std::ranges::sort(lookups);
    lookups.erase(std::unique(lookups.begin(), lookups.end()), lookups.end());
    return lookups;
}

} // namespace

Kerning::Kerning(std::vector<std::uint8_t> positioningTable) : table_(std::move(positioningTable)) {
    // Must view the member, as the parameter has been moved from. An empty table reads as version
    // 0 and ends on the next line.
    const Bytes b{table_};
    if (b.u16(0) != 1) return;
    const std::size_t lookupList = b.u16(8);
    for (const std::uint16_t index : kerningLookups(b)) {
        if (index >= b.u16(lookupList)) continue;
        const std::size_t lookup = lookupList + b.u16(lookupList + 2 + 2 * std::size_t(index));
        const std::uint16_t type = b.u16(lookup);
        std::vector<std::size_t> subtables;
        for (std::uint16_t i = 0, count = b.u16(lookup + 4); i < count; ++i) {
            // Read from the wrapper, which holds the real type in its second word and then a
            // 32-bit offset counted from the wrapper's own start.
            std::size_t subtable = lookup + b.u16(lookup + 6 + 2 * std::size_t(i));
            // An extension wraps one subtable of the type it names, at a longer offset.
            if (type == kExtension && b.u16(subtable + 2) == kPairAdjustment) subtable += b.u32(subtable + 4);
            else if (type != kPairAdjustment) continue;
            // An offset past the end could only yield zeros, so it is dropped here once instead of
            // on every query.
            if (subtable < table_.size()) subtables.push_back(subtable);
        }
        if (!subtables.empty()) pairLookups_.push_back(std::move(subtables));
    }
}

int Kerning::between(std::uint16_t left, std::uint16_t right) const {
    if (pairLookups_.empty()) return 0;
    // The left glyph takes the upper 16 bits, so (3, 5) and (5, 3) have different keys.
    const std::uint32_t key = std::uint32_t(left) << 16 | right;
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    // A sum of 0 is stored as well, which spares pairs without kerning a second search. This
    // changes known_ in a const method, so two threads must not query one object together.
    return known_[key] = lookUp(left, right);
}

int Kerning::lookUp(std::uint16_t left, std::uint16_t right) const {
    const Bytes b{table_};
    int total = 0;
    // Within a lookup the first subtable that holds the pair decides; the lookups add up.
    for (const std::vector<std::size_t>& subtables : pairLookups_)
        for (const std::size_t subtable : subtables)
            if (const std::optional<int> adjustment = pairIn(b, subtable, left, right)) {
                total += *adjustment;
                break;
            }
    return total;
}

} // namespace brontar::ui::font
