/*
 * Once the targets are met it switches itself and the countdown off, runs the actions and leaves
 * the win to a delayed call.
 */
#include "smash/citysmash/LevelGoal.h"

#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/citysmash/TimeHandler.h"

namespace brontar {

void LevelGoal::onFrame() {
    if (!countdown->enabled() || TimeHandler::isTimeOver || !level->allTargetsMet()) return;
    // Without this the next frame would schedule a second win.
    setEnabled(false);
    countdown->setEnabled(false);
    onMet.run();
    callAfter(lingerSeconds, [this] { level->Success(); });
}

} // namespace brontar
