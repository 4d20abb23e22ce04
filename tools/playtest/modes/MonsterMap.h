// `start map N [normal|hard1|hard2]`, and the bot of the monster map's levels.
#pragma once

#include "playtest/Bot.h"

namespace brontar::playtest {

Mode monsterMapMode();

} // namespace brontar::playtest
