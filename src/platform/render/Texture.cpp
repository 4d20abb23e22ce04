/*
 * Checks that a texture's pixels match its size, and makes the pixelless kind that cameras draw
 * into.
 */
#include "platform/render/Texture.h"

#include <stdexcept>

namespace brontar {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    if (width < 1 || height < 1) throw std::invalid_argument("a texture needs at least one pixel");
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    // Without pixels given, a 3 by 2 texture gets 24 zero bytes.
    if (pixels_.empty()) pixels_.resize(bytes);
    if (pixels_.size() != bytes) throw std::invalid_argument("the pixels do not fit the texture's size");
}

TexturePtr Texture::target(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    // The constructor has just filled these in; `isTarget` goes by their being empty.
    texture->pixels_ = std::vector<std::uint8_t>();
    texture->wrap = Wrap::Clamp;
    texture->mipmaps = false;
    return texture;
}

} // namespace brontar
