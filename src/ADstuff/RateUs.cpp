/*
 * Lights the chosen stars, closes the panel after a short delay and, for a good rating, runs the
 * store's review in two steps: request a ticket, then launch with it. The service answers through
 * callbacks, which the routine turns into waiting by polling a shared `Answer` each frame.
 */
#include "ADstuff/RateUs.h"

#include "platform/services/Store.h"
#include "platform/storage/Preferences.h"

namespace brontar {
namespace {

/// 1 is "never ask again".
constexpr const char* kRatedKey = "Rateus";
constexpr int kLeastGoodStars = 3;
constexpr int kMostLowRatings = 2;
constexpr float kCloseSeconds = 1;

/// Shared with the service's callback, which may come after the scene has gone.
struct Answer {
    bool arrived = false;
    int error = 0;
    Review::Ticket ticket{};
};

} // namespace

void RateUs::onStart() { instance = this; }

bool RateUs::settled() const { return prefs().getInt(kRatedKey) == 1; }

void RateUs::ShowRateUsPanel() {
    if (settled()) return;
    lightStars(0);
    RateUs_Panel->setActive(true);
}

void RateUs::RateUsStart(int index) {
    // The index counts from 0: index 2 is three stars and good, index 1 is two stars and low.
    rate = index + 1 >= kLeastGoodStars;
    logInfo(rate ? "User gave 3 or more stars" : "User gave less than 3");
    lightStars(index + 1);
    run<&RateUs::settleRating>();
}

void RateUs::lightStars(int count) {
    for (int i = 0; const Ref<Object>& star : stars) star->setActive(i++ < count);
}

Routine RateUs::settleRating() {
    co_await waitRealSeconds(kCloseSeconds);
    RateUs_Panel->setActive(false);
    // `countrate` grows only for low ratings, as a good one ends the test early. The first low one
    // gives 1 and leaves the question open; the second gives 2 and settles it.
    if (rate || ++countrate >= kMostLowRatings) prefs().setInt(kRatedKey, 1);
    if (rate) OnRateUS();
}

void RateUs::OnRateUS() {
    logInfo("RateUsCall0");
    if (!_isReviewFlowRunning) run(reviewFlow());
}

Routine RateUs::reviewFlow() {
    logInfo("RateUsCall1");
    // Keeps a second flow from starting. Every way out must clear it, or `OnRateUS` would do
    // nothing from then on.
    _isReviewFlowRunning = true;
    const auto answer = std::make_shared<Answer>();
    use<Review>().request([answer](Review::Ticket ticket, int error) { *answer = {true, error, ticket}; });
    while (!answer->arrived) co_await waitFrame();

    logInfo("RateUsCall2");
    if (answer->error) {
        logWarning("[Review] RequestReviewFlow failed: " + toText(answer->error));
        _isReviewFlowRunning = false;
        co_return;
    }

    // Copied out because the launch callback overwrites the whole `Answer`, ticket included.
    _playReviewInfo = answer->ticket;
    logInfo("RateUsCall3");
    // The same `Answer` serves both steps; left true, it would end the second wait at once.
    answer->arrived = false;
    use<Review>().launch(*_playReviewInfo, [answer](int error) { *answer = {true, error}; });
    while (!answer->arrived) co_await waitFrame();

    if (answer->error) logWarning("[Review] LaunchReviewFlow failed: " + toText(answer->error));
    _playReviewInfo.reset();
    _isReviewFlowRunning = false;
    logInfo("[Review] Review flow completed.");
}

} // namespace brontar
