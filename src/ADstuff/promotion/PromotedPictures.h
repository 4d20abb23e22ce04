// The pictures that advertise our other games. A list entry is an address whose last step names the game's package:
// "https://example.com/icon.png/com.example.game.png", or the picture's own address if that ends in "dl=1".
// Each is downloaded once and kept in the data folder.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Routine.h"

#include <filesystem>
#include <optional>
#include <string>

namespace brontar {
class World;
}

namespace brontar::promotion {

// What tells the two kinds of cached file apart.
inline constexpr const char* kIconKey = "#icon";
inline constexpr const char* kFullScreenKey = "%fulladd";

/// What lies between the last "/" and the last `endKey`. It becomes part of a file name and of a link, so anything
/// but letters, digits, dots and underscores gives nothing.
std::optional<std::string> packageOf(const std::string& entry, const std::string& endKey = ".");
std::string addressOf(const std::string& entry);

/// Sets `cached` to whether the picture is in the cache, after downloading it if it was not.
Routine cachePicture(World& world, std::string entry, std::string key, bool& cached);
/// Sets `picture`, from the cache if the file is there, else from a download; to nothing if that gives none.
Routine loadPicture(World& world, std::string entry, std::string key, TexturePtr& picture);

} // namespace brontar::promotion
