#include "content/art/city/Atlas.h"

#include "content/art/Palette.h"
#include "content/art/city/AtlasTiles.h"

#include <cstring>
#include <future>

namespace brontar::art {
namespace {

using namespace palette;

constexpr int kWidth = 2048, kHeight = 1024;
/// Each tile's edge pixels are repeated this far, so that distant walls do not pick up their neighbours' colours.
constexpr int kGutter = 8;
/// Lit windows need no detail, so their texture is smaller by this factor.
constexpr int kNightShrink = 2;

std::vector<Color> wallColors(WallStyle style) {
    switch (style) {
    case WallStyle::Shutters: return {kCream, kCoral, kPowderBlue, kLemon, kMint, kRose};
    case WallStyle::Sashes: return {kBrick, kCream, kLilac, kPeach, kPowderBlue};
    case WallStyle::Balconies: return {kCoral, kLemon, kMint, kSnow};
    case WallStyle::Ribbons: return {kSnow, kPeach, kSlate};
    case WallStyle::Glass: return {rgb(0x4C9FE8), rgb(0x3CC0C0), rgb(0x6F7FD8)};
    case WallStyle::Piers: return {kCream, kTerracotta};
    case WallStyle::Works: return {kBrick, kKhaki};
    }
    return {};
}

/// Copies every `step`th pixel of a picture and of its gutter.
void copyInto(Texture& atlas, const Bitmap& tile, int left, int top, int step) {
    std::vector<std::uint8_t>& pixels = atlas.editPixels();
    for (int y = -kGutter; y < tile.height() + kGutter; y += step)
        for (int x = -kGutter; x < tile.width() + kGutter; x += step) {
            const int from = std::clamp(y, 0, tile.height() - 1) * tile.width() + std::clamp(x, 0, tile.width() - 1);
            const int to = (top + y) / step * atlas.width() + (left + x) / step;
            std::memcpy(&pixels.at(std::size_t(to) * 4), &tile.rgba()[std::size_t(from) * 4], 4);
        }
}

class Atlas {
public:
    Atlas() {
        // The tiles share nothing, so each is painted on a thread of its own; they are laid in the atlas in one order.
        using Painting = std::pair<std::future<Tile>, Color>;
        std::vector<std::vector<Painting>> facadeTiles;
        std::uint64_t seed = 0;
        for (int style = 0; style <= int(WallStyle::Works); ++style)
            for (std::vector<Painting>& variants = facadeTiles.emplace_back();
                 Color wall : wallColors(WallStyle(style)))
                variants.emplace_back(std::async(std::launch::async, paintFacade, WallStyle(style), wall, ++seed),
                                      wall);
        std::vector<std::future<std::vector<Tile>>> pictureTiles;
        for (int which = 0; which <= int(Picture::TankTrack); ++which)
            pictureTiles.push_back(std::async(std::launch::async, paintPicture, Picture(which)));

        for (auto& variants : facadeTiles)
            for (std::vector<Facade>& laid = facades.emplace_back(); auto& [tile, wall] : variants)
                laid.push_back({add(tile.get()), wall});
        for (auto& tiles : pictureTiles)
            for (std::vector<UvRegion>& laid = pictures.emplace_back(); const Tile& tile : tiles.get())
                laid.push_back(add(tile));
        // A single point stays the same colour at any distance.
        for (Picture swatch : {Picture::Plain, Picture::Lit}) {
            UvRegion& region = pictures[std::size_t(swatch)].front();
            region = region.part({0.5f, 0.5f}, {0.5f, 0.5f});
        }
    }

    TexturePtr day = std::make_shared<Texture>(kWidth, kHeight);
    TexturePtr night = std::make_shared<Texture>(kWidth / kNightShrink, kHeight / kNightShrink);
    std::vector<std::vector<Facade>> facades;
    std::vector<std::vector<UvRegion>> pictures;

private:
    /// A row of tiles, as high as the first that was put in it.
    struct Shelf {
        int top, height, filled = 0;
    };

    Shelf& shelfFor(int width, int height) {
        for (Shelf& shelf : shelves_)
            if (shelf.height >= height && shelf.filled + width <= kWidth) return shelf;
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + height > kHeight) throw std::length_error("the city's atlas is full");
        return shelves_.emplace_back(Shelf{top, height});
    }

    UvRegion add(const Tile& tile) {
        const glm::ivec2 size(tile.day.width(), tile.day.height());
        Shelf& shelf = shelfFor(size.x + 2 * kGutter, size.y + 2 * kGutter);
        const glm::ivec2 corner(shelf.filled + kGutter, shelf.top + kGutter);
        shelf.filled += size.x + 2 * kGutter;
        copyInto(*day, tile.day, corner.x, corner.y, 1);
        copyInto(*night, tile.night, corner.x, corner.y, kNightShrink);
        return {Vec2(corner) / Vec2(kWidth, kHeight), Vec2(corner + size) / Vec2(kWidth, kHeight)};
    }

    std::vector<Shelf> shelves_;
};

const Atlas& atlas() {
    static const Atlas made;
    return made;
}

} // namespace

Facade facade(WallStyle style, int variant) { return cycle(atlas().facades.at(std::size_t(style)), variant); }
UvRegion picture(Picture which, int variant) { return cycle(atlas().pictures.at(std::size_t(which)), variant); }
const TexturePtr& atlasTexture() { return atlas().day; }
const TexturePtr& atlasNightTexture() { return atlas().night; }

} // namespace brontar::art
