/*
 * Reads and replaces whole files through POSIX descriptors. A write goes to a temporary neighbour
 * that is flushed and then renamed over the target, so the old contents stay in place until the
 * new ones are complete.
 */
#include "platform/storage/SafeFile.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstring>

namespace brontar {
namespace {

// Owns one open file and closes it at the end of its scope. A negative number means that opening
// failed. Copying is barred, since two owners would close the same number twice.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int number() const { return number_; }

private:
    int number_;
};

bool writeAndFlush(const std::filesystem::path& file, std::string_view bytes) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (out.number() < 0) return false;
    // `write` may take only part of the bytes, so the rest is offered again. An interrupted call
    // counts as zero bytes written.
    while (!bytes.empty()) {
        const ssize_t written = write(out.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::size_t(std::max<ssize_t>(written, 0)));
    }
    return fsync(out.number()) == 0;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (in.number() < 0) return std::nullopt;
    std::string bytes;
    for (char block[16384];;) {
        const ssize_t count = read(in.number(), block, sizeof block);
        // Zero marks the end of the file, so an empty file gives an empty string and not
        // `nullopt`.
        if (count == 0) return bytes;
        if (count > 0) bytes.append(block, std::size_t(count));
        else if (errno != EINTR) return std::nullopt;
    }
}

bool writeFileSafely(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    // A failure here is ignored because opening the temporary file then fails and is reported.
    std::filesystem::create_directories(file.parent_path(), ignored);
    // In the same folder, as `rename` cannot cross file systems.
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (!writeAndFlush(temporary, bytes) || rename(temporary.c_str(), file.c_str()) != 0) {
        // Copied first, since logging and `unlink` may change `errno`.
        const std::string reason = std::strerror(errno);
        logError("Cannot write " + file.string() + ": " + reason);
        unlink(temporary.c_str());
        return false;
    }
    // The new name is itself durable only once its folder has been flushed.
    if (const Descriptor folder(file.parent_path(), O_RDONLY); folder.number() >= 0) fsync(folder.number());
    return true;
}

void setAsideCorrupt(const std::filesystem::path& file) {
    std::error_code failure;
    // Replaces an earlier ".corrupt" file. A failure is only logged, and the file then stays where
    // it was.
    std::filesystem::rename(file, file.string() + ".corrupt", failure);
    logWarning(file.filename().string() + " is corrupt, and " +
               (failure ? "cannot be set aside: " + failure.message() : "has been set aside"));
}

nlohmann::ordered_json readJsonFile(const std::filesystem::path& file) {
    // A missing file is parsed as empty text, which is not valid JSON, so it ends in the same
    // exception as a malformed one.
    auto document = nlohmann::ordered_json::parse(readFile(file).value_or(""), nullptr, false);
    if (document.is_discarded()) throw std::runtime_error(file.string() + " is missing or malformed");
    return document;
}

} // namespace brontar
