/*
 * Makes a folder under the system's temporary directory and deletes it on destruction.
 */
#include "platform/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace brontar {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brontar-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace brontar
