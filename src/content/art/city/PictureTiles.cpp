/*
 * Paints the atlas pictures out of simple shapes, in pixels with y running down. paintPicture is
 * the way in: it returns a picture's tiles in the order of its variants, mostly by running one
 * painter over a list. A tile has a day layer and a night layer, and whatever should still show
 * after dark is painted on both. Later shapes cover earlier ones, so backgrounds come first.
 * Several pictures are kept near white, which lets the tint given to Modeller::wear decide their
 * colour.
 */
#include "content/art/Palette.h"
#include "content/art/city/AtlasTiles.h"
#include "content/art/city/Lettering.h"
#include "platform/core/Random.h"

namespace brontar::art {
namespace {

using namespace palette;
using Area = Bitmap::Area;

/// Every picture is this high or less, so that they pack into even rows.
constexpr int kRow = 64, kWide = 192;
// Mostly clear, so it darkens the paint below it instead of replacing it, and one shape works on
// any background.
constexpr Color kShadow = rgb(0x1B2040, 0.2f);
constexpr Color kIndoorLight = rgb(0xE8B45A);

// An entry that names no ink gets snow white lettering.
struct Board {
    const char* text;
    Color paint, ink = kSnow;
};
// Awnings, shop fronts and shopColor all read this list, so one variant number gives the same
// colour in all three.
constexpr Board kShops[] = {{"CAFE", kTeal},     {"PIZZA", kCherry},        {"BOOKS", kCobalt},      {"TOYS", kViolet},
                            {"BAKERY", kOrange}, {"MARKET", rgb(0x3E9E4A)}, {"DINER", rgb(0xE8558F)}};
// The position in the list is the variant number. A sign put in the middle would shift the numbers
// of those after it, so new ones belong at the end.
constexpr Board kSigns[] = {{"FUEL", kCherry},
                            {"POLICE", kNavy},
                            {"FIRE", kCherry},
                            {"HOSPITAL", kSnow, kCherry},
                            {"AIRPORT", kCobalt},
                            {"HOTEL", kViolet},
                            {"TAXI", kSunflower, kCharcoal},
                            {"STATION", kPine}};
constexpr Board kAdverts[] = {{"FIZZ", kCherry}, {"SUNNY", kCobalt, kLemon}, {"ZOOM", kSunflower, kNavy}};

template <class List, class Paint>
std::vector<Tile> paintEach(const List& list, Paint paint) {
    std::vector<Tile> tiles;
    for (const auto& each : list) tiles.push_back(paint(each));
    return tiles;
}

void paintBoard(Tile& tile, Area area, const Board& board, float margin) {
    tile.day.rectangle(area, board.paint);
    // The paint is halved at night while the ink keeps its full strength, which makes the name
    // stand out after dark.
    tile.night.rectangle(area, board.paint.shaded(0.5f));
    for (Bitmap* layer : {&tile.day, &tile.night}) letter(*layer, board.text, area.inset(margin), board.ink);
}

void paintPlateGlass(Tile& tile, Area area, Color light = kIndoorLight) {
    tile.day.verticalGradient(area, kDarkGlass, blend(kDarkGlass, kGlass, 0.8f));
    // Taking the shorter side keeps the streak inside the pane, as its top right corner is then at
    // most 0.8 of the width across. A pane of 16 by 42 gets a slant of 6.4 and ends at 12.8; by
    // height alone it would end at 23.2.
    const float slant = std::min(area.height, area.width) * 0.4f, bottom = area.y + area.height;
    const float left = area.x + area.width * 0.15f, right = area.x + area.width * 0.4f;
    tile.day.polygon({{left, bottom}, {left + slant, area.y}, {right + slant, area.y}, {right, bottom}},
                     kWhite.withAlpha(0.18f));
    tile.night.rectangle(area, light);
}

// Day is plain white, so the tint shows unchanged. The night colour is what separates an unlit
// surface from a lamp.
Tile swatch(Color light) {
    Tile tile(16, 16, kWhite);
    tile.night.rectangle(tile.night.area(), light);
    return tile;
}

Tile ribs() {
    Tile tile(128, kRow, kWhite);
    for (float x = 4; x < 124; x += 8)
        tile.day.horizontalGradient({x, 3, 5, kRow - 6}, kShadow.withAlpha(0.28f), kShadow.withAlpha(0.05f));
    return tile;
}

Tile roofTiles() {
    Tile tile(128, kRow, kWhite);
    // The fixed seed gives the same roof on every run.
    Random random(3);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column <= 16; ++column) {
            const Area slate{float(column * 8 - row % 2 * 4), float(row * 8), 8, 8};
            tile.day.rectangle(slate, kShadow.withAlpha(random.range(0, 0.1f)))
                .rectangle(slate.part(0, 0, 1, 0.2f), kShadow);
        }
    return tile;
}

Tile deck() {
    Tile tile(kRow, kRow, kWhite.shaded(0.96f));
    tile.day.noise(tile.day.area(), 12, 0.035f);
    for (float at = 16; at < kRow; at += 16)
        tile.day.rectangle({at, 0, 0.5f, kRow}, kShadow).rectangle({0, at, kRow, 0.5f}, kShadow);
    tile.day.shade(tile.day.area(), [](Vec2 p) {
        // The shade depends on the nearest edge: 0.3 right at it, 0.15 at 3 pixels in, and nothing
        // from 6 pixels on.
        const float fromEdge = std::min({p.x, p.y, kRow - p.x, kRow - p.y});
        return kShadow.withAlpha(0.3f * (1 - clamp01(fromEdge / 6)));
    });
    return tile;
}

Tile stripes(const Board& shop) {
    Tile tile(104, 16, kSnow);
    // The width is six and a half pairs of stripes, so the awning begins and ends with a coloured
    // one.
    for (float x = 0; x < 104; x += 16) tile.day.rectangle({x, 0, 8, 16}, shop.paint);
    return tile;
}

Tile planks() {
    Tile tile(kRow, kRow, kWhite.shaded(0.86f));
    for (float y = 0; y < kRow; y += 11) tile.day.rectangle({0, y, kRow, 1.5f}, kShadow);
    // One line goes round the frame and then across the diagonal. Drawn 11 wide in shadow and then
    // 8 wide in white, it keeps a dark rim of 1.5 pixels on either side, so the order matters.
    const std::vector<Vec2> brace{{4, 4}, {60, 4}, {60, 60}, {4, 60}, {4, 4}, {60, 60}};
    tile.day.polyline(brace, 11, kShadow).polyline(brace, 8, kWhite);
    return tile;
}

Tile shopFront(const Board& shop) {
    Tile tile(kWide, kRow, blend(shop.paint, kSnow, 0.85f));
    paintBoard(tile, {0, 0, kWide, 21}, shop, 3);
    tile.day.rectangle({0, 57, kWide, 7}, shop.paint.shaded(0.7f));
    // Seeded from the name's second letter, the goods are the same on every run. CAFE and BAKERY
    // share an A, and so the same goods.
    Random random(std::uint64_t(shop.text[1]));
    for (float left : {7.0f, 113.0f}) {
        paintPlateGlass(tile, {left, 26, 72, 29});
        // Six goods stand on the window's lower edge at 55, the last ending 4 pixels short of its
        // side. They come after the glass, which would cover them, and go on both layers to show
        // against the lit window.
        for (float x = left + 5; x < left + 62; x += 11) {
            const float height = random.range(6, 13);
            const Color ware = random.pick(kBrights);
            for (Bitmap* layer : {&tile.day, &tile.night})
                layer->roundedRectangle({x, 55 - height, 8, height}, 3, ware);
        }
    }
    tile.day.rectangle({84, 25, 24, 39}, shop.paint);
    paintPlateGlass(tile, {87, 28, 18, 26});
    return tile;
}

Tile lobby() {
    Tile tile(kWide, kRow, kConcrete);
    tile.day.rectangle({0, 0, kWide, 9}, kSnow).rectangle({0, 9, kWide, 2}, kShadow);
    for (float left : {8.0f, 42.0f, 122.0f, 156.0f}) paintPlateGlass(tile, {left, 16, 28, 40});
    tile.day.rectangle({76, 16, 40, 48}, kGunmetal);
    // The two panes leave a frame of 3 pixels at the sides and 2 between them.
    for (float left : {79.0f, 97.0f}) paintPlateGlass(tile, {left, 19, 16, 42});
    return tile;
}

Tile door(Color paint) {
    Tile tile(32, kRow, kSnow);
    tile.day.rectangle({4, 4, 24, 60}, paint).rectangle({8, 38, 16, 20}, kShadow).circle({24, 34}, 1.8f, kGold);
    paintPlateGlass(tile, {9, 10, 14, 16});
    return tile;
}

Tile shutter(Color paint) {
    Tile tile(kRow, kRow, kSnow);
    tile.day.rectangle({4, 4, 56, 60}, paint);
    for (float y = 4; y < kRow; y += 8) tile.day.rectangle({4, y, 56, 2}, kShadow);
    for (float x : {9.0f, 26.0f, 43.0f}) paintPlateGlass(tile, {x, 15, 12, 5});
    return tile;
}

Tile sign(const Board& board) {
    // The tile starts out in the ink colour, and the board is inset by 2, which leaves a border
    // that matches the lettering.
    Tile tile(144, 40, board.ink);
    paintBoard(tile, tile.day.area().inset(2), board, 6);
    return tile;
}

Tile advert(const Board& board) {
    Tile tile(128, kRow, kSnow);
    // Only the paint is wanted here. The name is lettered further down, in the space to the right
    // of the face.
    paintBoard(tile, tile.day.area().inset(3), {"", board.paint}, 0);
    for (Bitmap* layer : {&tile.day, &tile.night}) {
        layer->circle({27, 32}, 19, kLemon).circle({20, 27}, 2.5f, kNavy).circle({34, 27}, 2.5f, kNavy);
        layer->polyline({{17, 36}, {22, 42}, {32, 42}, {37, 36}}, 3, kNavy);
        letter(*layer, board.text, {50, 10, 72, 34}, board.ink);
        layer->line({56, 47}, {116, 47}, 4, board.ink.withAlpha(0.7f));
    }
    return tile;
}

Tile clockFace() {
    Tile tile(kRow, kRow, kSnow);
    // The lit disc goes down before the ring, hands and marks, which would otherwise vanish under
    // it at night.
    tile.night.circle({32, 32}, 28, kIndoorLight);
    for (Bitmap* layer : {&tile.day, &tile.night}) {
        layer->ring({32, 32}, 30, 6, kNavy).polyline({{21, 24}, {32, 32}, {46, 17}}, 3.5f, kNavy);
        // Marks are 30 degrees apart on a circle of radius 23; hour 3 lands at (55, 32).
        for (float hour = 0; hour < 12; ++hour)
            layer->circle(32.0f + 23.0f * Vec2(std::sin(hour * kPi / 6), std::cos(hour * kPi / 6)), 1.5f, kNavy);
    }
    return tile;
}

Tile helipad() {
    Tile tile(kRow, kRow, kGunmetal);
    for (Bitmap* layer : {&tile.day, &tile.night}) {
        layer->ring({32, 32}, 25, 4, kSunflower);
        letter(*layer, "H", {17, 17, 30, 30}, kSnow);
    }
    return tile;
}

Tile fan() {
    Tile tile(32, 32, kSnow.shaded(0.92f));
    tile.day.circle({16, 16}, 13, kGunmetal).line({9, 9}, {23, 23}, 4, kSteel).line({23, 9}, {9, 23}, 4, kSteel);
    return tile;
}

Tile solarPanel() {
    Tile tile(kRow, 32, kSnow);
    for (float y : {1.0f, 16.5f})
        for (float x = 1; x < 60; x += 12.5f) tile.day.verticalGradient({x, y, 11, 14}, kCobalt, kNavy);
    return tile;
}

Tile hazard(std::pair<Color, Color> colors) {
    Tile tile(96, 16, colors.first);
    // Bars lean 12 pixels and repeat every 24. The first starts at -12 to fill the left corner,
    // and as 96 is four repeats, the pattern joins up with itself end to end.
    for (float x = -12; x < 96; x += 24)
        tile.day.polygon({{x, 16}, {x + 12, 0}, {x + 24, 0}, {x + 12, 16}}, colors.second);
    return tile;
}

/// Long rows belong to buses and trains, and are lit at night.
Tile glazing(int panes) {
    // A single pane gets the width of two, 48 pixels; six panes get 144.
    Tile tile(panes == 1 ? 48 : panes * 24, 24, kCharcoal);
    const float width = float(tile.day.width()) / float(panes);
    // The inset leaves a bar of 2 pixels between panes. Rows of one or two panes get black as
    // their light and stay dark at night.
    for (float pane = 0; pane < float(panes); ++pane)
        paintPlateGlass(tile, Area{pane * width, 0, width, 24}.inset(1), panes > 2 ? kIndoorLight : kBlack);
    return tile;
}

Tile wheel() {
    Tile tile(48, 48, kCharcoal);
    tile.day.circle({24, 24}, 13, kSnow.shaded(0.9f)).circle({24, 24}, 3, kGunmetal);
    for (float spoke = 0; spoke < 5; ++spoke)
        tile.day.circle(24.0f + 8.0f * Vec2(std::sin(spoke * kPi * 0.4f), std::cos(spoke * kPi * 0.4f)), 2.6f,
                        kGunmetal);
    return tile;
}

/// The lamps, with a grille or a number plate between them, above a bumper.
Tile carEnd(Color lamp, Color middle) {
    Tile tile(96, 32, kGunmetal);
    tile.day.rectangle({0, 21, 96, 11}, kSteel).roundedRectangle({30, 4, 36, 13}, 3, middle);
    for (float y : {7.0f, 12.0f}) tile.day.rectangle({34, y, 28, 2}, kSlate);
    // Lamps go on both layers, so they keep their colour at night. They sit 3 pixels from either
    // end.
    for (Bitmap* layer : {&tile.day, &tile.night})
        for (float x : {3.0f, 71.0f}) layer->roundedRectangle({x, 3, 22, 15}, 6, lamp);
    return tile;
}

Tile tankTrack() {
    Tile tile(160, 32, kCharcoal);
    // Six wheels, the first and last 24 pixels from the ends.
    for (float x = 24; x < 150; x += 22.4f)
        tile.day.circle({x, 17}, 10, kGunmetal.shaded(1.5f)).circle({x, 17}, 4, kCharcoal);
    return tile;
}

} // namespace

Color shopColor(int variant) { return cycle(kShops, variant).paint; }

// A value that matches no case gives an empty list. There is no default case, so a compiler can
// warn when a new picture is not handled here.
std::vector<Tile> paintPicture(Picture which) {
    switch (which) {
    case Picture::Plain: return {swatch(kBlack)};
    case Picture::Lit: return {swatch(kLamplight)};
    case Picture::Ribs: return {ribs()};
    case Picture::Tiles: return {roofTiles()};
    case Picture::Deck: return {deck()};
    case Picture::Planks: return {planks()};
    case Picture::Stripes: return paintEach(kShops, stripes);
    case Picture::ShopFront: return paintEach(kShops, shopFront);
    case Picture::Lobby: return {lobby()};
    case Picture::Door: return paintEach(std::array{kCherry, kCobalt, kPine}, door);
    case Picture::Shutter: return paintEach(std::array{kSteel, kCherry, kSunflower}, shutter);
    case Picture::Sign: return paintEach(kSigns, sign);
    case Picture::Advert: return paintEach(kAdverts, advert);
    case Picture::Clock: return {clockFace()};
    case Picture::Helipad: return {helipad()};
    case Picture::Fan: return {fan()};
    case Picture::Solar: return {solarPanel()};
    case Picture::Hazard: return {hazard({kSunflower, kCharcoal}), hazard({kSnow, kCherry})};
    case Picture::Glazing: return paintEach(std::array{1, 2, 6}, glazing);
    case Picture::Wheel: return {wheel()};
    case Picture::CarNose: return {carEnd(rgb(0xFFF6D0), kCharcoal)};
    case Picture::CarTail: return {carEnd(rgb(0xFF3B30), kSnow)};
    case Picture::TankTrack: return {tankTrack()};
    }
    return {};
}

} // namespace brontar::art
