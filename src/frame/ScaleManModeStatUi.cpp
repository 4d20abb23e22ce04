#include "frame/ScaleManModeStatUi.h"

#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {
/// More than the runner has, so the bar never quite fills.
constexpr float kLevelsInFullBar = 50;
} // namespace

void ScaleManModeStatUi::onStart() {
    const int level = prefs().getInt(keys::kUnlockLevelScale, 0);
    lvlCompleted->text = toText(level);
    lvlProgressBar->setFill(float(level) / kLevelsInFullBar);
}

} // namespace brontar
