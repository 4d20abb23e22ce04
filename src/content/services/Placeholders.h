// How the stand-in services look: ad cards and strips, the consent form and their notices.
#pragma once

#include "platform/services/local/StandInHost.h"

namespace brontar::services {

StandInLooks placeholderLooks();

} // namespace brontar::services
