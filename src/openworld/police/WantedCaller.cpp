/*
 * Passes an object's worth in points to the shared `WantedStarsManager`, on request or on being
 * enabled, and does nothing without a manager.
 */
#include "openworld/police/WantedCaller.h"

#include "openworld/police/WantedStarsManager.h"

namespace brontar {

void WantedCaller::CallWanted() {
    if (WantedStarsManager::instance) WantedStarsManager::instance->AddWantedValue(wantedValue);
}

void WantedCaller::callOn(const Object& victim) {
    if (const auto caller = victim.get<WantedCaller>()) caller->CallWanted();
}

void WantedCaller::onEnable() {
    if (callsWhenEnabled) CallWanted();
}

} // namespace brontar
