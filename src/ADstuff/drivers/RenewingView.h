// One of the direct network's banners or its rectangle: its loading, and the time it has spent on screen, after which
// it is due to be replaced.
#pragma once

#include "platform/services/AdNetwork.h"

namespace brontar {

class RenewingView {
public:
    bool loaded() const { return loaded_; }
    /// The last call was `show`, not `hide`. It survives renewals and failures.
    bool wanted() const { return wanted_; }

    /// Replaces the view with a new one, unless it is loaded or loading. The events come after the state has changed.
    void request(AdNetwork& network, const std::string& unit, AdView::Layout layout, AdEvents events);
    /// When `allowed` and loaded, shows it and counts its time. Throws if the time limit is not a number.
    void show(bool allowed);
    void hide();
    void moveTo(AdPosition position);
    void destroy();

    void stopCounting() { counting_ = false; }
    /// True when this uses up the limit. The count then waits, at zero, for the next `show`.
    bool countTime(float realSeconds);

private:
    void startCounting();

    std::unique_ptr<AdView> view_;
    bool loaded_ = false, loading_ = false, wanted_ = true, counting_ = false;
    double secondsOnScreen_ = 0;
    int limitSeconds_ = 0;
};

} // namespace brontar
