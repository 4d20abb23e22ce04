// Downloads that never hold up a frame.
#pragma once

#include <memory>
#include <string>

namespace brontar {

struct Download {
    bool done = false;
    /// Empty after a success.
    std::string error;
    std::string body;
};

class Web {
public:
    virtual ~Web() = default;

    /// Ends in a later frame. Letting go of the download cancels it.
    virtual std::shared_ptr<const Download> get(const std::string& address) = 0;
    /// Blocks while any download is in flight: for hosts whose clock is not the wall's.
    virtual void waitUntilIdle() = 0;
};

} // namespace brontar
