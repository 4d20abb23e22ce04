#include "ADstuff/drivers/RenewingView.h"

#include "ADstuff/AdLog.h"
#include "platform/core/NumberText.h"

namespace brontar {

void RenewingView::request(AdNetwork& network, const std::string& unit, AdView::Layout layout, AdEvents events) {
    if (loaded_ || loading_) return;
    events.loaded = [this, then = events.loaded] {
        loaded_ = true;
        loading_ = false;
        if (!wanted_) hide();
        then();
    };
    events.loadFailed = [this, then = events.loadFailed](const AdError& error) {
        loaded_ = loading_ = counting_ = false;
        then(error);
    };
    events.opened = [this, then = events.opened] {
        attempt([this] { startCounting(); });
        then();
    };
    view_ = network.createView(layout, std::move(events));
    loading_ = true;
    view_->load(unit);
}

void RenewingView::show(bool allowed) {
    wanted_ = true;
    if (!allowed || !loaded_) return;
    startCounting();
    view_->show();
}

void RenewingView::hide() {
    wanted_ = counting_ = false;
    if (loaded_) view_->hide();
}

void RenewingView::moveTo(AdPosition position) {
    if (loaded_) view_->moveTo(position);
}

void RenewingView::destroy() {
    view_.reset();
    loaded_ = loading_ = counting_ = false;
}

void RenewingView::startCounting() {
    const auto limit = parseInt(AdIDs::Admob_RfTM1);
    if (!limit) throw std::invalid_argument("the banners' time limit is not a number: " + AdIDs::Admob_RfTM1);
    limitSeconds_ = *limit;
    counting_ = true;
}

bool RenewingView::countTime(float realSeconds) {
    if (!counting_) return false;
    secondsOnScreen_ += realSeconds;
    if (secondsOnScreen_ < limitSeconds_) return false;
    secondsOnScreen_ = 0;
    counting_ = false;
    return true;
}

} // namespace brontar
