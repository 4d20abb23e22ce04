// What the game needs of an ad network. Events come on the main thread, a frame or more after the call that caused
// them. An ad belongs to whoever asked for it: destroying it takes it off the screen and silences its events.
#pragma once

#include "platform/core/Screen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace brontar {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MediumRectangle };
enum class AdPosition { TopLeft, Top, TopRight, BottomLeft, Bottom, BottomRight };

struct AdError {
    static constexpr int kUnspecified = -1;
    static constexpr int kNoFill = 204;
    static constexpr int kNetworkError = -1000;
    static constexpr int kActivitiesNotKept = -5602;
    static constexpr int kInvalidUnit = -5603;
    static constexpr int kNotReady = -24;
    static constexpr int kAlreadyShowing = -23;

    int code = kUnspecified;

    /// The code in words.
    std::string name() const;
};

/// What one impression earned.
struct AdPayment {
    /// Millionths of the currency's unit.
    std::int64_t micros = 0;
    /// Empty when the network names none.
    std::string currency;
    /// How exact the amount is, in the network's words.
    std::string precision;
    /// Who supplied the ad.
    std::string source;
    std::string unit;
    /// "INTER", "REWARDED", "APPOPEN", "BANNER" or "MREC".
    std::string format;

    double amount() const { return double(micros) / 1e6; }
    double perThousand() const { return double(micros) / 1e3; }
};

/// Any may be left empty. For a view, `opened` and `closed` are about the page that a tap on it leads to.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> loadFailed;
    std::function<void()> opened;
    std::function<void(const AdError&)> openFailed;
    std::function<void()> clicked;
    std::function<void(const AdPayment&)> paid;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

/// An interstitial, a video or an app-open ad. Each load is good for one showing.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    void load(const std::string& unit) { load(unit, Orientation::Automatic); }
    /// An app-open ad is made for one shape of screen; `Automatic` leaves it to the network.
    virtual void load(const std::string& unit, Orientation orientation) = 0;
    virtual bool ready() const = 0;
    virtual void show() = 0;
};

/// A banner or a medium rectangle. Once loaded it is on screen, unless it has been hidden.
class AdView {
public:
    struct Layout {
        AdFormat format = AdFormat::Banner;
        AdPosition position = AdPosition::Bottom;
        /// As wide as the screen, in place of the standard size.
        bool adaptive = false;
    };

    virtual ~AdView() = default;

    virtual void load(const std::string& unit) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void moveTo(AdPosition position) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// The key is empty for a network that needs none.
    virtual void initialise(const std::string& key, std::function<void()> done) = 0;
    virtual std::unique_ptr<FullScreenAd> createFullScreen(AdFormat format, AdEvents events) = 0;
    virtual std::unique_ptr<AdView> createView(AdView::Layout layout, AdEvents events) = 0;
};

/// The game's two networks, as one facility.
struct AdNetworks {
    AdNetwork& mediated;
    AdNetwork& direct;
};

} // namespace brontar
