/*
 * Derives three things from a list entry: a package name, a cache file named after it, and a
 * download address. `cachePicture` asks whether the file exists and otherwise hands over to
 * `loadPicture`, which reads the file, or downloads the picture, decodes it and then stores it.
 */
#include "ADstuff/promotion/PromotedPictures.h"

#include "platform/Platform.h"
#include "platform/core/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/World.h"
#include "platform/services/Web.h"
#include "platform/storage/SafeFile.h"

namespace brontar::promotion {
namespace {

constexpr const char* kPackageCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._";

std::optional<std::filesystem::path> cacheFileOf(World& world, const std::string& entry, const std::string& key) {
    const auto package = packageOf(entry);
    if (!package) return std::nullopt;
    // For the icon of com.example.game this is com.example.game#icon.png in the data folder.
    return world.use<Folders>().data / (*package + key + ".png");
}

TexturePtr decode(const std::string& bytes) {
    const auto bitmap = Bitmap::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    return bitmap ? bitmap->toTexture() : nullptr;
}

} // namespace

std::optional<std::string> packageOf(const std::string& entry, const std::string& endKey) {
    const std::size_t slash = entry.rfind('/'), end = entry.rfind(endKey);
    // An entry ending in /com.example.game.png gives com.example.game, as its last dot is the one
    // before png. One ending in /.png has that dot right after the slash and gives nothing.
    if (slash == std::string::npos || end == std::string::npos || end <= slash + 1) return std::nullopt;
    std::string package = entry.substr(slash + 1, end - slash - 1);
    if (package.find_first_not_of(kPackageCharacters) != std::string::npos) return std::nullopt;
    return package;
}

std::string addressOf(const std::string& entry) {
    const std::size_t slash = entry.rfind('/');
    if (slash == std::string::npos) return {};
    // Without dl=1 the last step only names the package and is cut off:
    // a/icon.png/com.example.game.png is fetched from a/icon.png.
    return entry.ends_with("dl=1") ? entry : entry.substr(0, slash);
}

// `cached` is written again after the waits, so it must outlive the routine.
Routine cachePicture(World& world, std::string entry, std::string key, bool& cached) {
    const auto file = cacheFileOf(world, entry, key);
    std::error_code ignored;
    cached = file && std::filesystem::exists(*file, ignored);
    if (cached) co_return;
    TexturePtr picture;
    co_await loadPicture(world, entry, key, picture);
    cached = picture != nullptr;
}

Routine loadPicture(World& world, std::string entry, std::string key, TexturePtr& picture) {
    picture = nullptr;
    const auto file = cacheFileOf(world, entry, key);
    if (!file) co_return;
    // A cached entry is never downloaded again.
    if (const auto bytes = readFile(*file)) {
        picture = decode(*bytes);
        co_return;
    }

    const auto download = world.use<Web>().get(addressOf(entry));
    while (!download->done) co_await waitFrame();
    if (download->error.empty()) picture = decode(download->body);
    // Stored after decoding, so that a reply that is not a picture never enters the cache.
    if (picture) writeFileSafely(*file, download->body);
    else logWarning(file->filename().string() + ": " + (download->error.empty() ? "not a picture" : download->error));
}

} // namespace brontar::promotion
