// What every fuzzer has: one entry point that takes any bytes, and a way to say that a promise was broken.
#pragma once

#include "platform/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace brontar {

/// Each fuzzer defines this.
void fuzz(const std::string& input);

inline void require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

} // namespace brontar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    const brontar::Journal journal;
    brontar::fuzz(std::string(bytes, bytes + count));
    brontar::require(journal.faultCount() == 0, "bad input is no fault");
    return 0;
}
