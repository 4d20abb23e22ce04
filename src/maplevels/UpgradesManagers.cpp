/*
 * Looks up the saved level in the upgrade's table at each call, so a purchase counts from the next
 * read. Some tables share a level: magnetLevel drives both radius and acceleration, and hpLevel
 * both the shown and the starting health.
 */
#include "maplevels/UpgradesManagers.h"

#include "maplevels/save/PersistentDataManagers.h"

namespace brontar::maplevels {
namespace {

const PersistentBrontarsStats& bought() { return saved().brontarStats; }

} // namespace

float HelperUpgradesStruct::valueAt(int level) const {
    // In a table of 4, level 7 reads index 3 and level -2 reads index 0. The table must not be
    // empty: the index would still be 0, and `at` would throw.
    return valuesArray.at(std::size_t(std::max(std::min(level, int(valuesArray.size()) - 1), 0)));
}

void UpgradesManagers::onWake() {
    if (instance) dismissCopy(*this);
    else instance = this;
}

float UpgradesManagers::FirebreathAngle() const { return firebreathUpgrade.valueAt(bought().firebreathLevel); }
float UpgradesManagers::MagnetRadius() const { return magnetUpgrade.valueAt(bought().magnetLevel); }
float UpgradesManagers::MagnetAccelValue() const { return magnetAccelUpgrade.valueAt(bought().magnetLevel); }
float UpgradesManagers::RageTimerValue() const { return rageUpgrade.valueAt(bought().rageLevel); }
float UpgradesManagers::SpeedValue() const { return speedUpgrade.valueAt(bought().speedLevel); }
float UpgradesManagers::TimerValue() const { return timerUpgrade.valueAt(bought().timerLevel); }
float UpgradesManagers::HpAmount() const { return hpUpgrade.valueAt(bought().hpLevel); }
float UpgradesManagers::HpRefillValue() const { return hpRefillUpgrade.valueAt(bought().hpRefillLevel); }
float UpgradesManagers::startingHealth() const { return hpStartUpgrade.valueAt(bought().hpLevel); }

} // namespace brontar::maplevels
