// The sort orders of the services' canvases, all above the game's own.
#pragma once

namespace brontar::services {

inline constexpr int kRateUsOrder = 55;
inline constexpr int kHouseAdOrder = 60;
inline constexpr int kConsentOrder = 70;
inline constexpr int kGateOrder = 75;
inline constexpr int kStripOrder = 80;
inline constexpr int kAdCoverOrder = 90;
inline constexpr int kAdCardOrder = 100;

} // namespace brontar::services
