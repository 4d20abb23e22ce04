// Downloads by libcurl: over http and https only, with certificates checked and size and time bounded.
#pragma once

#include "platform/scene/System.h"
#include "platform/services/Web.h"

#include <chrono>
#include <vector>

namespace brontar {

class Device;

class CurlWeb : public Web, public System {
public:
    explicit CurlWeb(const Device& device);
    ~CurlWeb() override;

    std::chrono::milliseconds timeLimit{15'000};
    std::size_t sizeLimitBytes = 8 << 20;

    std::shared_ptr<const Download> get(const std::string& address) override;
    void waitUntilIdle() override;

    void beginFrame() override;

private:
    struct Transfer;

    void start(Transfer& transfer, const std::string& address);
    /// Moves the transfers on without waiting; true while any is unfinished.
    bool pump();

    const Device& device_;
    /// Made at the first download, since most runs have none.
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace brontar
