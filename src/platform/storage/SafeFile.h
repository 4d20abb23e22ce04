// Reading and writing whole files so that a crash, a full disk or a bad file never costs the player's progress.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brontar {

/// Nothing if the file is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Writes under a temporary name, flushes to disk and renames. A failure is logged and leaves the old file whole.
bool writeFileSafely(const std::filesystem::path& file, std::string_view bytes);

/// Renames a file that cannot be parsed to "<name>.corrupt", and logs it.
void setAsideCorrupt(const std::filesystem::path& file);

/// A table that ships with the game. Throws, naming the file, if it is missing or malformed.
nlohmann::ordered_json readJsonFile(const std::filesystem::path& file);

} // namespace brontar
