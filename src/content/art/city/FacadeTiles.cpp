/*
 * Paints the repeating picture of a facade, by day and by night, as a grid of square bays. The
 * tile starts out in the wall's colour, and for each bay the painter runs the routine of the
 * chosen style, which lays shapes over one another from back to front. Most styles put their glass
 * in through pane, which also decides whether the window is lit at night. One random source runs
 * on from bay to bay, so windows differ, and an extra draw in one bay alters all the later ones.
 */
#include "content/art/Palette.h"
#include "content/art/city/AtlasTiles.h"
#include "platform/core/Random.h"

namespace brontar::art {
namespace {

using namespace palette;
using Area = Bitmap::Area;

constexpr int kBayPixels = 48;
constexpr float kLitShare = 0.55f;
constexpr Color kShadow = rgb(0x1B2040, 0.22f);

/// Paints one bay of one floor at a time.
class BayPainter {
public:
    // Keeps references to the tile's two pictures, so the tile must outlive the painter.
    BayPainter(Tile& tile, Color wall, std::uint64_t seed)
        : day_(tile.day), night_(tile.night), wall_(wall), random_(seed) {}

    void paint(WallStyle style, Area bay) {
        switch (style) {
        case WallStyle::Shutters: return shutters(bay);
        case WallStyle::Sashes: return sashes(bay);
        case WallStyle::Balconies: return balcony(bay);
        case WallStyle::Ribbons: return ribbon(bay);
        case WallStyle::Glass: return curtainWall(bay);
        case WallStyle::Piers: return piers(bay);
        case WallStyle::Works: return works(bay);
        }
    }

private:
    // Snow-coloured walls get blue trim, as snow on snow would not show.
    Color trim() const { return wall_ == kSnow ? kPowderBlue : kSnow; }

    void light(Area area) {
        // An unlit window leaves the night picture as it was.
        if (!random_.chance(kLitShare)) return;
        const Color tone = random_.chance(0.15f) ? rgb(0xA8D8FF) : rgb(0xFFC65C);
        night_.rectangle(area, tone.shaded(random_.range(0.65f, 1)));
    }

    void pane(Area area) {
        const float tone = random_.range(0, 0.3f);
        // With tone at most 0.3, the two ends of the gradient stay within 0.15 to 0.45 and 0.7 to
        // 1, so the blend never passes kGlass.
        day_.verticalGradient(area, blend(kDarkGlass, kGlass, 0.15f + tone), blend(kDarkGlass, kGlass, 0.7f + tone));
        if (random_.chance(0.25f))
            day_.rectangle(area.part(0, 0, 1, random_.range(0.25f, 0.5f)), kCream.withAlpha(0.8f));
        day_.rectangle({area.x, area.y, area.width, 2}, kShadow);
        light(area);
    }

    void bars(Area area, int columns, int rows, Color color) {
        const auto bar = [&](Area strip) {
            day_.rectangle(strip, color);
            // Darkens the night picture too, so the bars stand out against a lit window. For that
            // they must be drawn after pane, which would paint over them.
            night_.rectangle(strip, kBlack.withAlpha(0.7f));
        };
        // Draws only the inner divisions: one column gives no bar, and two columns over 20 pixels
        // give one bar from 9 to 11.
        for (int i = 1; i < columns; ++i)
            bar({area.x + area.width * float(i) / float(columns) - 1, area.y, 2, area.height});
        for (int i = 1; i < rows; ++i) bar({area.x, area.y + area.height * float(i) / float(rows) - 1, area.width, 2});
    }

    void framedWindow(Area glass, int columns, int rows) {
        // A negative inset grows the area, leaving a border of 2 pixels around the glass once pane
        // has covered the middle.
        const Area frame = glass.inset(-2);
        day_.rectangle(frame, trim());
        day_.rectangle({frame.x - 2, frame.y + frame.height, frame.width + 4, 2}, trim());
        day_.rectangle({frame.x - 2, frame.y + frame.height + 2, frame.width + 4, 2}, kShadow);
        pane(glass);
        bars(glass, columns, rows, trim());
    }

    void shutters(Area bay) {
        // The spacing of 8 divides the bay's 48 pixels evenly, so the boards carry on at the same
        // distance from one floor to the next.
        for (float board = 7; board < kBayPixels; board += 8)
            day_.rectangle({bay.x, bay.y + board, bay.width, 1}, kShadow.withAlpha(0.07f));
        const Color paint = wall_ == kCream || wall_ == kLemon ? kTeal : blend(wall_, kNavy, 0.55f);
        // Both shutters are one rectangle, from 7 to 41. The window frame covers 14 to 34 of it
        // and leaves 7 pixels showing on each side.
        day_.rectangle({bay.x + 7, bay.y + 11, 34, 24}, paint);
        framedWindow({bay.x + 16, bay.y + 13, 16, 20}, 2, 2);
        if (!random_.chance(0.4f)) return;
        // Flowers and leaves take turns: x is a multiple of 8 at 16, 24 and 32, which are leaves,
        // and not at 20 and 28.
        for (float x = 16; x <= 32; x += 4) day_.circle({bay.x + x, bay.y + 35}, 2.5f, int(x) % 8 ? kCherry : kLeaf);
    }

    void sashes(Area bay) {
        day_.rectangle({bay.x, bay.y + 45, bay.width, 3}, blend(wall_, kSnow, 0.5f));
        day_.rectangle({bay.x, bay.y, bay.width, 2}, kShadow.withAlpha(0.12f));
        // Has to go under the window, whose frame hides the lower part and leaves an arch above
        // it.
        day_.ellipse({bay.x + 24, bay.y + 11}, {13, 5}, trim());
        framedWindow({bay.x + 14, bay.y + 12, 20, 24}, 2, 2);
    }

    void balcony(Area bay) {
        const int column = int(bay.x) / kBayPixels;
        // The outermost bays of the picture get a plain window, so balconies appear only between
        // them.
        if (column == 0 || column == Facade::kBays - 1) return framedWindow({bay.x + 12, bay.y + 12, 24, 20}, 2, 1);
        day_.rectangle({bay.x + 2, bay.y + 6, 44, 40}, wall_.shaded(0.68f));
        pane({bay.x + 7, bay.y + 10, 34, 22});
        bars({bay.x + 7, bay.y + 10, 34, 22}, 3, 1, trim());
        day_.rectangle({bay.x + 1, bay.y + 32, 46, 14}, trim()).rectangle({bay.x + 1, bay.y + 46, 46, 2}, kShadow);
        for (float x = 5; x < 44; x += 6) day_.rectangle({bay.x + x, bay.y + 35, 2, 8}, kShadow);
    }

    void ribbon(Area bay) {
        // The glass fills the bay from side to side and so joins its neighbours in one unbroken
        // strip.
        const Area glass{bay.x, bay.y + 10, bay.width, 24};
        pane(glass);
        bars(glass, 2, 1, kSteel);
        day_.rectangle({bay.x, glass.y, 2, glass.height}, kSteel).rectangle({bay.x, bay.y + 34, bay.width, 2}, kShadow);
    }

    void curtainWall(Area bay) {
        // Broad slanting bands stand in for the sky's reflection, and join up from one tile to the next.
        const float tone = random_.range(0.94f, 1.06f);
        day_.shade(bay, [&](Vec2 p) {
            const float band = wrap((p.x + p.y) / (kBayPixels * Facade::kBays), 1);
            // Gives one broad bright streak and, after a gap, a narrower and fainter one.
            return blend(wall_.shaded(tone), kWhite, band < 0.22f ? 0.3f : band > 0.3f && band < 0.37f ? 0.2f : 0);
        });
        // Calls light directly, as pane would paint its own glass over the reflections.
        light({bay.x + 2, bay.y + 2, 46, 34});
        day_.rectangle({bay.x, bay.y + 37, bay.width, 11}, kNavy.withAlpha(0.4f));
        bars(bay, 2, 1, kSnow.withAlpha(0.25f));
        day_.rectangle({bay.x, bay.y, 2, bay.height}, kSnow.withAlpha(0.7f));
        day_.rectangle({bay.x, bay.y, bay.width, 2}, kSnow.withAlpha(0.5f));
    }

    void piers(Area bay) {
        day_.rectangle({bay.x + 10, bay.y, 28, bay.height}, blend(wall_, kNavy, 0.4f));
        pane({bay.x + 12, bay.y + 6, 24, 28});
        // These run the full height of the bay, past the glass, so the piers continue from floor
        // to floor.
        bars({bay.x + 12, bay.y, 24, bay.height}, 2, 1, wall_);
        day_.rectangle({bay.x + 10, bay.y, 2, bay.height}, kShadow);
    }

    void works(Area bay) {
        // Comes first, so that the grain stays on the wall and off the pier and window painted
        // over it.
        day_.noise(bay, 5, 0.05f, std::uint32_t(random_.next()));
        day_.rectangle({bay.x, bay.y, 4, bay.height}, wall_.shaded(0.85f));
        day_.rectangle({bay.x + 9, bay.y + 8, 34, 28}, kConcrete);
        pane({bay.x + 11, bay.y + 10, 30, 24});
        bars({bay.x + 11, bay.y + 10, 30, 24}, 3, 3, kGunmetal);
    }

    Bitmap &day_, &night_;
    Color wall_;
    Random random_;
};

} // namespace

Tile paintFacade(WallStyle style, Color wall, std::uint64_t seed) {
    Tile tile(kBayPixels * Facade::kBays, kBayPixels * Facade::kFloors, wall);
    BayPainter painter(tile, wall, seed);
    for (int floor = 0; floor < Facade::kFloors; ++floor)
        for (int bay = 0; bay < Facade::kBays; ++bay)
            painter.paint(style, {float(bay * kBayPixels), float(floor * kBayPixels), kBayPixels, kBayPixels});
    return tile;
}

} // namespace brontar::art
