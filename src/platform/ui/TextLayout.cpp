/*
 * Turns marked-up UTF-8 text into letters with a size, a colour and a pen position. readMarkup
 * decodes the text and stamps each letter with the innermost open size and colour, breakLines cuts
 * the letters into lines, and the TextLayout constructor repeats the breaking at smaller scales
 * until the block fits, then places the letters. Lines are measured unscaled, and the constructor
 * applies the scale wherever it compares or places them.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Font.h"

#include <bit>
#include <charconv>
#include <map>
#include <span>

namespace brontar::ui {
namespace {

/// Shares of the text's size.
constexpr float kLinePitch = 1.18f, kTracking = 0.015f;
constexpr float kSmallestScale = 0.5f, kShrinkStep = 0.05f;
constexpr double kLargestSize = 400;
constexpr char32_t kReplacement = 0xFFFD;

// Needs non-empty text and consumes at least one byte. The leading ones of the first byte give the
// sequence length: E2 82 AC starts with 1110, so three bytes, whose payloads 2, 2 and 2C join to
// 20AC.
char32_t takeCodePoint(std::string_view& text) {
    const auto first = std::uint8_t(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = first & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, so it is read afresh as the start of
        // the next code point.
        if (text.empty() || std::countl_one(std::uint8_t(text.front())) != 1) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> parseColor(std::string_view value) {
    static const std::map<std::string, Color> named = {
        {"white", kWhite},         {"black", kBlack},       {"red", rgb(0xFF4A40)},
        {"green", rgb(0x6CE840)},  {"yellow", kYellow},     {"blue", rgb(0x4AA0FF)},
        {"orange", rgb(0xFFA030)}, {"cyan", rgb(0x40F0FF)}, {"grey", rgb(0xA0A0A0)}};
    if (const auto found = named.find(lowerCase(value)); found != named.end()) return found->second;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    // Unless the digits reach the very end the value is refused: in #12G456 the parse stops at the
    // G.
    if (std::from_chars(value.data() + 1, value.data() + value.size(), hex, 16).ptr != value.data() + value.size())
        return std::nullopt;
    // Nine characters carry alpha in the last byte: #FF000080 gives the colour FF0000 and an alpha
    // of 128 / 255, about 0.5.
    return value.size() == 7 ? rgb(hex) : rgb(hex >> 8, float(hex & 0xFF) / 255);
}

/// The sizes and colours of the tags that are open.
struct Markup {
    /// False for what is no markup.
    bool apply(std::string_view tag) {
        if (tag == "/size") return close(sizes);
        if (tag == "/color") return close(colors);
        // Without an equals sign find gives npos, and adding 1 wraps to 0, so the whole tag
        // becomes the value. The starts_with tests below then turn it down.
        std::string value(tag.substr(tag.find('=') + 1));
        std::erase(value, '"');
        // A size of zero or less falls through to the last branch, so the tag is shown as text.
        if (const auto size = parseNumber(value); size && tag.starts_with("size=") && *size > 0)
            sizes.push_back(float(std::min(*size, kLargestSize)));
        else if (const auto color = parseColor(value); color && tag.starts_with("color=")) colors.push_back(color);
        else return tag == "b" || tag == "/b";
        return true;
    }
    // The bottom entry is the text's own style and is never popped, so back() stays valid. A
    // closing tag with nothing to close is still swallowed as markup.
    static bool close(auto& open) {
        if (open.size() > 1) open.pop_back();
        return true;
    }

    // Starts empty, so whoever makes a Markup must seed it with the base size.
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

/// Of the letter at `at`, kerned against the one after it, so that measuring and setting agree.
float widthAt(std::span<const Letter> letters, std::size_t at) {
    const Letter& letter = letters[at];
    const float kerning = at + 1 < letters.size() ? font::kerningOf(letter.code, letters[at + 1].code) : 0;
    return (font::advanceOf(letter.code) + kTracking + kerning) * letter.size;
}

struct Line {
    std::span<const Letter> letters;
    float width = 0;
    /// Of its largest letter.
    float size = 0;
};

// Fills each line greedily. A newline ends a line, and one at the very end of the text adds no
// empty line after it.
std::vector<Line> breakLines(std::span<const Letter> rest, float widest, float emptySize) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        std::size_t end = 0, lastSpace = 0;
        for (float width = 0; end < rest.size() && rest[end].code != U'\n'; ++end) {
            // Zero stands for no space yet, so a space that opens a line is no place to break. A
            // word wider than the line therefore runs over and breaks at the next space.
            if (rest[end].code == U' ') lastSpace = end;
            width += widthAt(rest, end);
            if (width > widest && lastSpace > 0) {
                end = lastSpace;
                break;
            }
        }
        // An empty line has no letter to take its size from, so it gets emptySize and keeps its
        // height.
        Line& line = lines.emplace_back(Line{rest.first(end), 0, end ? 0 : emptySize});
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            // Measured again on the finished line, because its last letter is no longer kerned
            // against the character after it.
            line.width += widthAt(line.letters, i);
            line.size = std::max(line.size, line.letters[i].size);
        }
        // Drops the space or newline that ended the line. The minimum covers the last line, which
        // has none.
        rest = rest.subspan(std::min(end + 1, rest.size()));
    }
    return lines;
}

/// From the top of the first line's capitals to the last baseline.
Vec2 extentOf(const std::vector<Line>& lines) {
    Vec2 extent{0, 0};
    // The first line adds only its capitals' height, each later one a full pitch: a second line of
    // size 20 adds 20 * 1.18 = 23.6.
    for (const Line& line : lines)
        extent = {std::max(extent.x, line.width),
                  extent.y + line.size * (extent.y ? kLinePitch : font::capitalHeight())};
    return extent;
}

} // namespace

std::vector<Letter> readMarkup(std::string_view text, float size) {
    std::vector<Letter> letters;
    Markup markup{{size}};
    while (!text.empty()) {
        const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
        // When the tag is refused, only the bracket is taken as a letter and the rest is read on
        // as ordinary text.
        if (end != text.npos && markup.apply(text.substr(1, end - 1))) text.remove_prefix(end + 1);
        else letters.push_back({takeCodePoint(text), markup.sizes.back(), markup.colors.back()});
    }
    return letters;
}

TextLayout::TextLayout(std::string source, const TextStyle& textStyle, Vec2 rectangle)
    : text(std::move(source)), style(textStyle), box(rectangle) {
    // Reads the member, as source has already been moved from. The lines below hold spans into
    // this vector, so it must outlive them.
    const std::vector<Letter> all = readMarkup(text, style.size);
    const Vec2 room = box - 2 * style.outlineWidth;
    std::vector<Line> lines;
    for (;; scale -= kShrinkStep) {
        // Dividing the room stands in for scaling the letters: 200 units at scale 0.5 break like
        // 400 at full size. Each scale needs its own breaking, since smaller text gets more on a
        // line.
        lines = breakLines(all, style.wraps ? room.x / scale : INFINITY, style.size);
        const bool fits = glm::all(glm::lessThanEqual(extentOf(lines) * scale, room));
        // The half step absorbs rounding in the repeated subtraction, so that 0.5 is the last
        // scale tried even if it does not fit.
        if (fits || !style.shrinks || scale < kSmallestScale + kShrinkStep / 2) break;
    }

    const float height = extentOf(lines).y * scale;
    // The top edge of the block, with y upwards from the box's centre. In a room 100 high a block
    // of 40 starts at 50 for align.y 1, and at -10 for 0, which puts its foot at -50.
    float baseline = (style.align.y - 0.5f) * (room.y - height) + height / 2;
    for (const Line& line : lines) {
        // Must step down exactly as extentOf adds up, or the block would miss its alignment.
        baseline -= line.size * scale * (&line == &lines.front() ? font::capitalHeight() : kLinePitch);
        float pen = -room.x / 2 + style.align.x * (room.x - line.width * scale);
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            const Letter& letter = line.letters[i];
            // Spaces and control characters are not stored but still move the pen.
            if (letter.code > U' ')
                letters.push_back({letter.code, letter.size * scale, letter.color, {pen, baseline}});
            pen += widthAt(line.letters, i) * scale;
        }
    }
}

} // namespace brontar::ui
