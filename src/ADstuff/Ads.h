// What the modes ask of the ads and analytics layer, a line each. None throws, and each does nothing (or answers false)
// while the object that it needs does not exist.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::ads {

/// An analytics event, sent only while the gate `AdIDs::Check_Firebase` is open.
void sendEvent(World& world, const std::string& name);
/// The same, and the name also goes to the log.
void sendAndLogEvent(World& world, const std::string& name);

/// An interstitial, if one is due: `Adscaller::on_levelselection`. Offline it freezes time behind a notice.
void askForBreak();
/// The same at the end of a runner level: `Adscaller::on_GP_AD`.
void askForRunnerBreak();
/// While a break's interstitial, a network's or our own, is on screen or on its way there.
bool breakOnScreen();
/// Waits for the break asked for in this frame, if one comes, to close. A video asked for meanwhile would not open.
Routine waitForBreakToClose();

/// Clears the broker's event, subscribes `onReward` and asks for a video; true if one is coming. The reward comes at
/// most once, only while `owner` lives, and perhaps while the video still covers the game.
bool askForVideo(Component& owner, std::function<void()> onReward);
/// The same, but `onClosed` always follows: when the video has closed, or at once if none is shown.
Routine watchVideo(Component& owner, std::function<void()> onReward, std::function<void(bool rewarded)> onClosed);
/// Every video is then turned down without a word to the player.
bool videosAreSwitchedOff();
/// From a successful `askForVideo` until that video has closed or failed to open.
bool videoOnScreen();

void openMoreGamesPage();
void openRatingPage();
void openPrivacyPage(World& world);

} // namespace brontar::ads
