// The monster map's dealings with the ads layer. Each does nothing where that layer is absent.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

/// An interstitial, if one is due.
void askForBreak();
/// True if a video is coming. `onReward` runs at most once, and only while `owner` lives.
bool askForVideo(Component& owner, std::function<void()> onReward);
/// The same, but `onClosed` always follows: when the video has closed, or at once if none is shown.
Routine watchVideo(Component& owner, std::function<void()> onReward, std::function<void(bool rewarded)> onClosed);

/// The ads layer then turns every video down without a word to the player.
bool videosAreSwitchedOff();

void openMoreGamesPage();
void openRatingPage();

} // namespace brontar::maplevels
