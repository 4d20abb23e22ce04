/*
 * Reloads the stored amount, shows it on the label, and writes the preference back only when it
 * was below zero.
 */
#include "smash/selection/ScoreManager.h"

#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"

namespace brontar {

void ScoreManager::UpdateCash() {
    totalscore = prefs().getInt(keys::kScore, 0);
    if (totalscore < 0) prefs().setInt(keys::kScore, totalscore = 0);
    score->text = toText(totalscore);
}

} // namespace brontar
