/*
 * Packs pictures into one texture, row by row from the top, and remembers where each went. A
 * letter or drawing is painted and uploaded when first asked for; later requests find its cell by
 * key. A picture that does not fit sets a flag and its empty cell is remembered too, so it stays
 * empty until clear. The references handed out point into the maps and do not survive clear.
 */
#include "platform/ui/Atlas.h"

#include "platform/render/Gl.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Font.h"

#include <utility>

namespace brontar::ui {
namespace {

constexpr int kSidePixels = 2048;
constexpr int kChannels = 4;

} // namespace

Atlas& Atlas::shared() {
    static Atlas atlas;
    return atlas;
}

Atlas::Atlas() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSidePixels, kSidePixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    clear();
}

void Atlas::clear() {
    letters_.clear();
    drawings_.clear();
    rowLeft_ = rowTop_ = rowHeight_ = 0;
    overflowed_ = false;
    // The texture's old pixels stay until new cells overwrite them. The patch takes 6 x 6 pixels
    // with its border, so white_ is at pixel (3, 3), amid the white from 1 to 5, where linear
    // filtering meets no border.
    constexpr int kPatch = 4;
    const Cell patch = store(kPatch, kPatch, std::vector<std::uint8_t>(kPatch * kPatch * kChannels, 255));
    white_ = (patch.uvTopLeft + patch.uvBottomRight) / 2.0f;
}

const Atlas::Cell& Atlas::letter(char32_t code, int sizePixels, float outlinePixels) {
    // Outlines are rounded to half pixels so that near widths share a cell: 1.3 becomes 3 halves,
    // or 1.5. The key gives the size and the halves 16 bits each, so both must stay below 65536.
    const int halfPixels = int(std::lround(outlinePixels * 2));
    const auto [entry, isNew] =
        letters_.try_emplace(std::uint64_t(code) << 32 | std::uint64_t(sizePixels) << 16 | std::uint64_t(halfPixels));
    if (!isNew) return entry->second;

    const font::LetterPicture picture = font::paintLetter(code, sizePixels, float(halfPixels) / 2);
    // A letter without ink keeps its empty cell and takes no room.
    if (picture.coverage.empty()) return entry->second;
    std::vector<std::uint8_t> rgba;
    // Coverage in all four channels is white multiplied by its alpha, ready to be tinted.
    for (const std::uint8_t covered : picture.coverage) rgba.insert(rgba.end(), kChannels, covered);
    entry->second = store(picture.width, picture.height, rgba);
    entry->second.offset = picture.offset + Vec2{-1, 1};
    return entry->second;
}

const Atlas::Cell& Atlas::drawing(const std::shared_ptr<const Drawing>& picture, int sidePixels) {
    // The key shares ownership, so a drawing lives until clear and its address cannot come to mean
    // another one.
    const auto [entry, isNew] = drawings_.try_emplace({picture, sidePixels});
    if (isNew) entry->second = store(sidePixels, sidePixels, picture->paint(sidePixels));
    return entry->second;
}

Atlas::Cell Atlas::store(int width, int height, const std::vector<std::uint8_t>& rgba) {
    const int outerWidth = width + 2, outerHeight = height + 2;
    // A full row is closed: the next starts below its tallest cell.
    if (rowLeft_ + outerWidth > kSidePixels) {
        rowTop_ += std::exchange(rowHeight_, 0);
        rowLeft_ = 0;
    }
    if (outerWidth > kSidePixels || rowTop_ + outerHeight > kSidePixels) {
        overflowed_ = true;
        return {};
    }
    std::vector<std::uint8_t> bordered(std::size_t(outerWidth * outerHeight * kChannels));
    // The zeroed pixel around the picture keeps linear filtering from picking up a neighbour.
    for (int row = 0; row < height; ++row)
        std::copy_n(rgba.begin() + row * width * kChannels, width * kChannels,
                    bordered.begin() + ((row + 1) * outerWidth + 1) * kChannels);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rowLeft_, rowTop_, outerWidth, outerHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.data());

    const Vec2 corner(rowLeft_, rowTop_), size(outerWidth, outerHeight);
    rowLeft_ += outerWidth;
    rowHeight_ = std::max(rowHeight_, outerHeight);
    return {corner / float(kSidePixels), (corner + size) / float(kSidePixels), size};
}

} // namespace brontar::ui
