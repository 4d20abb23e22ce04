/*
 * Puts an ad error's code into words. A code that has no name here keeps its number, so 7 becomes
 * "Code7".
 */
#include "platform/services/AdNetwork.h"

namespace brontar {

std::string AdError::name() const {
    switch (code) {
    case kUnspecified: return "Unspecified";
    case kNoFill: return "NoFill";
    case kNetworkError: return "NetworkError";
    case kActivitiesNotKept: return "ActivitiesNotKept";
    case kInvalidUnit: return "InvalidUnit";
    case kNotReady: return "NotReady";
    case kAlreadyShowing: return "AlreadyShowing";
    default: return "Code" + std::to_string(code);
    }
}

} // namespace brontar
