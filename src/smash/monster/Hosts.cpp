/*
 * With no mode stored, the answer is the runner's side.
 */
#include "smash/monster/Hosts.h"

#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"

namespace brontar {

bool onRunnerSide(const Preferences& prefs) { return prefs.getInt(keys::kScaleMode, kRunnerMode) == kRunnerMode; }

} // namespace brontar
