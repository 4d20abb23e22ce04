// The colours and the stacking order that every screen shares.
#pragma once

#include "platform/core/Color.h"

namespace brontar::widgets {

/// A family of shades. Green goes on, blue is the other choice, purple plays a video, red leaves or destroys.
struct Tone {
    Color light, main, dark;
};

inline constexpr Tone kGreenTone{rgb(0x9BEE4E), rgb(0x48C22B), rgb(0x27861C)};
inline constexpr Tone kBlueTone{rgb(0x62D0FF), rgb(0x2492F0), rgb(0x175CB5)};
inline constexpr Tone kOrangeTone{rgb(0xFFBE45), rgb(0xFA841B), rgb(0xBA5010)};
inline constexpr Tone kYellowTone{rgb(0xFFE866), rgb(0xFFBC1F), rgb(0xC67E0C)};
inline constexpr Tone kRedTone{rgb(0xFF8070), rgb(0xEC3B40), rgb(0xA31F31)};
inline constexpr Tone kPurpleTone{rgb(0xCB8CFF), rgb(0x924CEE), rgb(0x5E2AAE)};
inline constexpr Tone kTealTone{rgb(0x63F0D2), rgb(0x18BBA6), rgb(0x0D7B76)};
inline constexpr Tone kSlateTone{rgb(0x8092BE), rgb(0x55668F), rgb(0x343F63)};

/// Outlines of shapes, icons and letters.
inline constexpr Color kInk = rgb(0x151A36);
/// For lettering that stands out or steps back.
inline constexpr Color kGoldText = rgb(0xFFD93B);
inline constexpr Color kGoodText = rgb(0x8CF05A);
inline constexpr Color kBadText = rgb(0xFF6A60);
inline constexpr Color kSoftText = rgb(0xC9D8FF);

/// In canvas units. A 4:3 screen 720 pixels high draws the canvas at 0.75 pixels a unit (ui/Canvas.h), and there these
/// are still 56 pixels for a thumb and 18 for the eye.
inline constexpr float kSmallestControl = 76, kSmallestText = 24;
/// A banner is a strip this high in the middle of the bottom edge, in every scene. A control that sits on that edge
/// where the strip can be keeps `kAboveAdStrip` away from it.
inline constexpr float kAdStripHeight = 32, kAboveAdStrip = kAdStripHeight + 8;

// Sort orders of canvases. Ads and the notices of the services lie above all of these.
inline constexpr int kHudOrder = 0;
inline constexpr int kWindowOrder = 10;
inline constexpr int kLoadingOrder = 50;

} // namespace brontar::widgets
