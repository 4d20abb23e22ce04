// The safety net around every call into game code: a failure is recorded as a fault and the game goes on.
#pragma once

#include <exception>
#include <typeinfo>

namespace brontar {

void recordFault(const std::type_info& source, const char* during, const std::exception& failure);

template <class Call>
void guarded(const std::type_info& source, const char* during, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        recordFault(source, during, failure);
    }
}

} // namespace brontar
