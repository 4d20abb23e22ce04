// Asks the player for a star rating, and passes a good one on to the store's review. It must sit on an object that
// stays on when its panel closes.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Store.h"

namespace brontar {

class RateUs : public Component {
public:
    static inline Ref<RateUs> instance;
    /// Low ratings given in this run.
    static inline int& countrate = perRun<int>(0);

    /// From one star up.
    std::vector<Ref<Object>> stars;
    Ref<Object> RateUs_Panel;
    /// The last rating was three stars or more.
    bool rate = false;

    /// Does nothing once the player has rated well, or badly twice in one run.
    void ShowRateUsPanel();
    /// 0 is one star.
    void RateUsStart(int index);
    void OnRateUS();

    void onStart() override;

private:
    bool settled() const;
    void lightStars(int count);
    Routine settleRating();
    Routine reviewFlow();

    bool _isReviewFlowRunning = false;
    /// What the store gave for the review that is under way.
    std::optional<Review::Ticket> _playReviewInfo;
};

} // namespace brontar
