/*
 * Reads the stored mode on waking, switches on the matching layout and sets a flag, from which
 * Screen_Set picks the orientation.
 */
#include "frame/ModeChk.h"

#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"

namespace brontar {

void ModeChk::onWake() {
    if (prefs().getInt(keys::kScaleMode, kRunnerMode) != kRunnerMode) {
        OldMode->setActive(true);
        Landscape = true;
    } else {
        Portrait = true;
        logInfo("Scale__Potrait");
        ScaleMode->setActive(true);
    }
    Screen_Set();
}

void ModeChk::Screen_Set() {
    Screen& screen = world().screen();
    if (Portrait) screen.setOrientation(Orientation::Portrait);
    // Comes second, so it wins if both flags are set.
    if (Landscape) screen.setOrientation(Orientation::Automatic);
    screen.neverSleeps = true;
}

} // namespace brontar
