// Rewarded videos for windows that must know when the video is over, so as not to be left waiting.
#pragma once

#include "ADstuff/Ads.h"

namespace brontar::maplevels {

/// `onClosed` always follows: when the video has closed, or at once if none is shown.
Routine watchVideo(Component& owner, std::function<void()> onReward, std::function<void(bool rewarded)> onClosed);
/// The ads layer then turns every video down without a word to the player.
bool videosAreSwitchedOff();

} // namespace brontar::maplevels
