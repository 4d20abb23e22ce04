/*
 * Draws capital letters as pen strokes on a small grid, scaled to fit an area and centred in it.
 * Each letter's digits are turned into points, and each run of points is drawn as one line.
 */
#include "content/art/city/Lettering.h"

#include <utility>

namespace brontar::art {
namespace {

// In grid units, so letters 4 wide set 6.2 apart leave gaps of 2.2.
constexpr float kGridWidth = 4, kGridHeight = 6, kAdvance = 6.2f, kPenWidth = 1.3f;

/// Each stroke is a run of x and y digits on the grid, from the top left; a space lifts the pen.
constexpr std::string_view kStrokes[] = {
    "062046 1434", // A
    "0600304142330333444536 0636",
    "4130100105163645",
    "06003041453606",
    "40000646 0333", // E
    "400006 0333",
    "41301001051636454323",
    "0006 4046 0343",
    "2026 1030 1636", // I
    "4045361605",
    "0006 400346",
    "000646",
    "0600234046", // M
    "06004640",
    "103041453616050110",
    "06003041423303",
    "103041453616050110 2446", // Q
    "06003041423303 2346",
    "413010010213334445361605",
    "0040 2026",
    "000516364540", // U
    "002640",
    "0016233640",
    "0046 4006",
    "002340 2326", // Y
    "00400646",
};

} // namespace

void letter(Bitmap& bitmap, std::string_view text, Bitmap::Area area, Color color) {
    // The text must hold at least one character. Three letters are 2 * 6.2 + 4 = 16.4 wide.
    const Vec2 extent(kAdvance * float(text.size() - 1) + kGridWidth, kGridHeight);
    // The pen's width is added because strokes spread half of it beyond the grid on each side.
    const float unit = std::min(area.width / (extent.x + kPenWidth), area.height / (extent.y + kPenWidth));
    Vec2 origin = area.centre() - extent * (unit / 2);
    for (char each : text) {
        // Other characters, lower case included, draw no strokes but still take up a letter's
        // width.
        const std::string_view strokes = each >= 'A' && each <= 'Z' ? kStrokes[each - 'A'] : "";
        std::vector<Vec2> points;
        for (std::size_t at = 0; at < strokes.size(); at += 2) {
            if (strokes[at] == ' ') {
                bitmap.polyline(std::exchange(points, {}), unit * kPenWidth, color);
                // Steps over the space so that the next pair is read in this same pass.
                ++at;
            }
            points.push_back(origin + Vec2(strokes[at] - '0', strokes[at + 1] - '0') * unit);
        }
        bitmap.polyline(points, unit * kPenWidth, color);
        origin.x += kAdvance * unit;
    }
}

} // namespace brontar::art
