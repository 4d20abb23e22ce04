/*
 * Plays both ad networks with placeholder objects. Each ad is a slot in one list that the networks
 * share, and the app holds only a thin card or strip handle to it. Loads and openings are answered
 * through the host in the next frame, while the end of a frame closes abandoned cards, grants due
 * rewards and makes the strips match what was last asked. A card raises opened, then paid, then
 * rewarded if it stays up long enough, then closed.
 */
#include "platform/services/local/LocalAds.h"

namespace brontar {
namespace {

struct FormatFacts {
    const char* kind;
    const char* paymentFormat;
    // Millionths of a dollar, so 12'000 is $0.012 for a showing.
    std::int64_t micros;
    /// On a phone it takes the screen from the app.
    bool pausesApp;
};

// The format's number is the index, so the rows must follow the order in which `AdFormat` declares
// its values.
const FormatFacts& factsOf(AdFormat format) {
    static constexpr FormatFacts kFacts[]{
        {"interstitial", "INTER", 12'000, true}, {"rewarded", "REWARDED", 20'000, true},
        {"appopen", "APPOPEN", 6'000, false},    {"banner", "BANNER", 4'000, false},
        {"mrec", "MREC", 5'000, false},
    };
    return kFacts[std::size_t(format)];
}

} // namespace

/// One ad's life. It outlasts its owner's handle for as long as it has answers on their way or something on screen.
class LocalAds::Slot : public std::enable_shared_from_this<Slot> {
public:
    Slot(LocalAds& ads, const std::string& network, AdView::Layout givenLayout, AdEvents events)
        : name(network + "." + factsOf(givenLayout.format).kind), layout(givenLayout), ads_(ads), host_(ads.host_),
          events_(std::move(events)) {}

    // Such as "mediated.rewarded". With ".load", ".ready" or ".show" added, it is the key under
    // which a failure is looked up.
    const std::string name;
    AdView::Layout layout;
    bool loaded = false;
    /// For a strip.
    bool wanted = true;
    // Set when the handle dies. From then on no event is raised, and the next update clears the
    // screen.
    bool abandoned = false;

    bool ready() const { return loaded && !host_.circumstances.failureOf(name + ".ready"); }
    bool onScreen() const { return bool(shown_); }
    bool isCard() const { return layout.format != AdFormat::Banner && layout.format != AdFormat::MediumRectangle; }

    // A load asked for while another is pending brings no second answer; it only replaces the unit
    // and orientation.
    void load(const std::string& unit, Orientation orientation = Orientation::Automatic) {
        unit_ = unit;
        orientation_ = orientation;
        if (!std::exchange(loading_, true)) later<&Slot::finishLoad>();
    }

    // Spends the loaded ad at once, even if the showing is then refused, so the next showing needs
    // a new load.
    void showCard() {
        refusal_ = std::exchange(loaded, false) ? host_.circumstances.failureOf(name + ".show") : AdError::kNotReady;
        later<&Slot::openCard>();
    }

    /// Brings the screen into line once a frame, so that a strip shown and hidden again at once is never seen.
    void update() {
        if (isCard()) updateCard();
        else updateStrip();
    }

private:
    // The posted answer shares ownership of the slot, so the step can run after both the handle
    // and the list have let go.
    template <auto Step>
    void later() {
        host_.post([self = shared_from_this()] { (*self.*Step)(); });
    }

    template <class Handler, class... Args>
    void raise(const Handler& handler, const Args&... arguments) {
        if (handler && !abandoned) handler(arguments...);
    }

    // A failure set for this ad wins over being offline, which wins over having no fill. 0 means
    // the load succeeds.
    int loadFailure() const {
        const Circumstances& circumstances = host_.circumstances;
        if (const int code = circumstances.failureOf(name + ".load")) return code;
        if (!circumstances.online) return AdError::kNetworkError;
        return circumstances.fill ? 0 : AdError::kNoFill;
    }

    // Clearing `paid_` lets a reloaded strip earn once more when it is next presented. A failed
    // reload also clears `loaded`, which takes down a strip already on screen.
    void finishLoad() {
        const int failure = loadFailure();
        loading_ = paid_ = false;
        loaded = failure == 0;
        if (loaded) raise(events_.loaded);
        else raise(events_.loadFailed, AdError{failure});
    }

    void pay() {
        const FormatFacts& facts = factsOf(layout.format);
        raise(events_.paid, AdPayment{facts.micros, "USD", "Estimated", "Placeholder", unit_, facts.paymentFormat});
    }

    void openCard() {
        if (abandoned) return;
        // The list holds both networks' slots and this one too, so a card cannot open over any
        // other card. Strips do not count.
        if (std::ranges::any_of(ads_.slots_, [](const auto& slot) { return slot->isCard() && slot->onScreen(); }))
            refusal_ = AdError::kAlreadyShowing;
        if (refusal_) return raise(events_.openFailed, AdError{refusal_});

        // The button holds the slot weakly, so a card on screen does not keep its slot alive.
        const Action close{"AdClose", [weak = weak_from_this()](float) {
                               if (const auto self = weak.lock()) self->closeCard();
                           }};
        shown_ = host_.present("PlaceholderAd", host_.looks.card, layout.format, orientation_, close);
        record(Channel::Ads, factsOf(layout.format).kind);
        if (layout.format == AdFormat::Rewarded)
            rewardDueAt_ = host_.world.clock().exactRealTime() + StandInLooks::kCountdownSeconds;
        if (factsOf(layout.format).pausesApp) host_.world.setPaused(true);
        raise(events_.opened);
        pay();
    }

    // Closing an abandoned card also clears its reward, so nothing is granted afterwards.
    void updateCard() {
        if (abandoned) closeCard();
        // A card opened at 10.0 s is due at 13.0 s and pays out from 12.9999 s, so a frame that
        // lands a hair early need not wait for another.
        if (!rewardDueAt_ || host_.world.clock().exactRealTime() < *rewardDueAt_ - 1e-4) return;
        rewardDueAt_.reset();
        raise(events_.rewarded);
    }

    // Does nothing if the card is already gone. `shown_` is emptied and the app resumed before
    // `closed` is raised, so its handler may ask for the next card.
    void closeCard() {
        if (!shown_) return;
        StandInHost::dismiss(shown_);
        rewardDueAt_.reset();
        if (factsOf(layout.format).pausesApp) host_.world.setPaused(false);
        raise(events_.closed);
    }

    void updateStrip() {
        const bool visible = loaded && wanted && !abandoned;
        if (visible && !shown_) record(Channel::Ads, factsOf(layout.format).kind);
        // A strip that has moved is taken down here and presented again below. The journal line
        // above has already been passed with `shown_` set, so a move adds no entry.
        if (!visible || shownAt_ != layout.position) StandInHost::dismiss(shown_);
        if (!visible || shown_) return;
        shown_ = host_.present("PlaceholderStrip", host_.looks.strip, layout);
        shownAt_ = layout.position;
        // Hiding and showing the same loaded strip presents it again but pays only the first time.
        if (!std::exchange(paid_, true)) pay();
    }

    LocalAds& ads_;
    StandInHost& host_;
    const AdEvents events_;
    std::string unit_;
    Orientation orientation_ = Orientation::Automatic;
    bool loading_ = false, paid_ = false;
    /// The error that the showing now asked for will end in, or 0.
    int refusal_ = 0;
    std::optional<double> rewardDueAt_;
    Ref<Object> shown_;
    AdPosition shownAt_{};
};

class LocalAds::Card : public FullScreenAd {
public:
    explicit Card(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
    // The slot stays in the list, so that the end of the frame can close the card and resume the
    // app.
    ~Card() override { slot_->abandoned = true; }

    void load(const std::string& unit, Orientation orientation) override { slot_->load(unit, orientation); }
    bool ready() const override { return slot_->ready(); }
    void show() override { slot_->showCard(); }

private:
    std::shared_ptr<Slot> slot_;
};

class LocalAds::Strip : public AdView {
public:
    explicit Strip(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
    ~Strip() override { slot_->abandoned = true; }

    void load(const std::string& unit) override { slot_->load(unit); }
    // Only notes the wish, as `hide` and `moveTo` do; `updateStrip` acts on the last one at the
    // end of the frame.
    void show() override { slot_->wanted = true; }
    void hide() override { slot_->wanted = false; }
    void moveTo(AdPosition position) override { slot_->layout.position = position; }

private:
    std::shared_ptr<Slot> slot_;
};

class LocalAds::Network : public AdNetwork {
public:
    Network(LocalAds& ads, std::string name) : ads_(ads), name_(std::move(name)) {}

    void initialise(const std::string&, std::function<void()> done) override { ads_.host_.post(std::move(done)); }
    std::unique_ptr<FullScreenAd> createFullScreen(AdFormat format, AdEvents events) override {
        return std::make_unique<Card>(addSlot({.format = format}, std::move(events)));
    }
    std::unique_ptr<AdView> createView(AdView::Layout layout, AdEvents events) override {
        return std::make_unique<Strip>(addSlot(layout, std::move(events)));
    }

private:
    // The list and the returned handle both own the slot. Appending keeps the order of creation
    // that `showing` reports.
    std::shared_ptr<Slot> addSlot(AdView::Layout layout, AdEvents events) {
        return ads_.slots_.emplace_back(std::make_shared<Slot>(ads_, name_, layout, std::move(events)));
    }

    LocalAds& ads_;
    std::string name_;
};

// The networks only store the reference here; `slots_`, which is built after them, is first
// touched when an ad is created.
LocalAds::LocalAds(StandInHost& host)
    : host_(host), mediated_(std::make_unique<Network>(*this, "mediated")),
      direct_(std::make_unique<Network>(*this, "direct")) {}

// Defined here because the header only declares `Network` and `Slot`, and destroying them needs
// the whole types.
LocalAds::~LocalAds() = default;

AdNetworks LocalAds::networks() { return {*mediated_, *direct_}; }

std::vector<std::string> LocalAds::showing() const {
    std::vector<std::string> names;
    for (const auto& slot : slots_)
        if (slot->onScreen()) names.push_back(slot->name);
    return names;
}

void LocalAds::endFrame() {
    // By index: closing a card resumes the app, which may ask for more ads.
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->update();
    // An ad abandoned by a later slot's handler in this same pass may still be on screen, so it
    // stays listed until the next update has closed it.
    std::erase_if(slots_, [](const auto& slot) { return slot->abandoned && !slot->onScreen(); });
}

} // namespace brontar
