// `start city N`, and the bot of the city levels.
#pragma once

#include "playtest/Bot.h"

namespace brontar::playtest {

Mode citySmashMode();
/// Works the stick and the turn buttons so that the monster heads for `goal`.
void steerMonster(const Object& monster, Vec3 goal, Fingers& fingers);

} // namespace brontar::playtest
