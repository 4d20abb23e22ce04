/*
 * Loads one ad view and counts the seconds it spends on screen, so that it can be reported as due
 * once the limit is reached. Showing or opening the view starts the count, and hiding it saves the
 * count for the next time. The `wanted` flag carries a show or hide request across a load that has
 * not finished.
 */
#include "ADstuff/drivers/RenewingView.h"

#include "ADstuff/AdLog.h"
#include "platform/core/NumberText.h"

namespace brontar {

void RenewingView::request(AdNetwork& network, const std::string& unit, AdView::Layout layout, AdEvents events) {
    if (f_.loaded || f_.loading) return;
    f_.view.reset();
    f_.loading = true;
    // The view's own state is updated before the caller's handler runs. `loaded` must be true
    // before `hide`, which otherwise returns without hiding anything.
    events.loaded = [this, then = events.loaded] {
        f_.loaded = true;
        f_.loading = false;
        if (!f_.wanted) hide();
        then();
    };
    events.loadFailed = [this, then = events.loadFailed](const AdError& error) {
        f_.loaded = f_.shown = f_.loading = false;
        stopCounting();
        then(error);
    };
    events.opened = [this, then = events.opened] {
        f_.shown = true;
        attempt([this] { startCounting(); });
        then();
    };
    f_.view = network.createView(layout, std::move(events));
    f_.view->load(unit);
}

void RenewingView::show(bool allowed) {
    // Recorded even when the view cannot be shown yet, so that a load finishing later does not
    // hide it.
    f_.wanted = true;
    if (!allowed || !f_.loaded || !f_.view) return;
    f_.shown = true;
    startCounting();
    f_.view->show();
}

void RenewingView::hide() {
    f_.wanted = false;
    if (!f_.loaded || !f_.view) return;
    stopCounting();
    f_.shown = false;
    f_.view->hide();
}

void RenewingView::moveTo(AdPosition position) {
    if (f_.loaded && f_.view) f_.view->moveTo(position);
}

void RenewingView::destroy() {
    f_.view.reset();
    forget();
    stopCounting();
}

void RenewingView::startCounting() {
    const auto limit = parseInt(AdIDs::Admob_RfTM1);
    if (!limit) throw std::invalid_argument("the banners' time limit is not a number: " + AdIDs::Admob_RfTM1);
    f_.limitSeconds = *limit;
    // Resumes from the saved count. With a limit of 30 and a view hidden after 12 seconds, the
    // next showing has 18 to go.
    f_.secondsOnScreen = f_.savedSeconds;
    f_.counting = true;
    if (!std::exchange(f_.noRoutine, false)) return;
    counter_.start();
}

void RenewingView::stopCounting() {
    f_.savedSeconds = f_.secondsOnScreen;
    f_.counting = false;
    // The routine notices by itself and ends. One still in its wait when the view is shown again counts on beside the
    // new one.
    f_.noRoutine = true;
}

Routine RenewingView::countOnScreen(bool& due) {
    for (int second = f_.secondsOnScreen; second < f_.limitSeconds; ++second) {
        if (!f_.counting) {
            // Pulling the limit down to the present count makes the loop end at its next test.
            f_.limitSeconds = f_.secondsOnScreen;
            continue;
        }
        co_await waitRealSeconds(1);
        ++f_.secondsOnScreen;
    }
    // True only if the limit was reached while the view was still counting. The count then
    // restarts from zero, and `noRoutine` lets the next `startCounting` start a new routine.
    due = f_.counting;
    if (!due) co_return;
    f_.secondsOnScreen = f_.savedSeconds = 0;
    f_.noRoutine = true;
}

} // namespace brontar
