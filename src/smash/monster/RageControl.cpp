#include "smash/monster/RageControl.h"

#include "platform/ui/Image.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {

void RageControl::onFrame() {
    gauge->setFill(monster->raging() ? monster->rageTime / Player_Controller::kRageSeconds : 1);
}

} // namespace brontar
