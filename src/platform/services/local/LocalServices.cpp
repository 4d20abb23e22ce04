/*
 * Stands in for analytics, remote values, attribution, consent, review and links, and installs
 * them together with the ads. Requests with a callback are answered through the shared host in the
 * next frame, and the outcome is drawn from the shared circumstances when the answer runs, not
 * when the request is made. What a service would send goes to the journal, to observers of the
 * local reports or to a notice on screen.
 */
#include "platform/services/local/LocalServices.h"

#include "platform/services/local/LocalAds.h"

namespace brontar {
namespace {

template <class Service>
class StandIn : public Service {
public:
    explicit StandIn(StandInHost& host) : host_(host) {}

protected:
    int failureOf(const std::string& request) const { return host_.circumstances.failureOf(request); }
    // Looked up at each call, so the reports need to be installed only before the first one is
    // sent.
    LocalReports& reports() const { return host_.world.use<LocalReports>(); }

    StandInHost& host_;
};

class LocalAnalytics : public StandIn<Analytics> {
public:
    using StandIn::StandIn;

    void checkDependencies(std::function<void(const std::string&)> done) override {
        host_.post([this, done] { done(failureOf("analytics") ? "unavailable" : kAvailable); });
    }
    void setCollecting(bool collecting) override { collecting_ = collecting; }
    void send(const std::string& event, const Parameters& parameters) override {
        // With collecting off the event is dropped whole: neither the journal nor an observer sees
        // it.
        if (!collecting_) return;
        record(Channel::Events, event);
        reports().eventSent.raise(event, parameters);
    }

private:
    bool collecting_ = true;
};

class LocalRemoteValues : public StandIn<RemoteValues> {
public:
    using StandIn::StandIn;

    void setDefaults(std::map<std::string, bool> defaults, std::function<void()> done) override {
        // `merge` adds only the names that are missing. With `a` true already, defaults of `a`
        // false and `b` true leave both true, so late defaults cannot undo an activated value.
        active_.merge(defaults);
        host_.post(std::move(done));
    }
    // Fetched values wait in `fetched_` and change no flag until `activate`. Any outcome but
    // success keeps the previous fetch. The cache age is ignored.
    void fetch(std::chrono::seconds, std::function<void(const Fetch&)> done) override {
        host_.post([this, done] {
            if (outcome() == Fetch::Outcome::Success) fetched_ = host_.circumstances.remoteFlags;
            done({outcome(), host_.world.use<Device>().now()});
        });
    }
    // Overwrites the names that were fetched and leaves the others as they were, so a default
    // survives when the fetch does not mention it.
    void activate(std::function<void()> done) override {
        for (const auto& [name, value] : fetched_) active_[name] = value;
        host_.post(std::move(done));
    }
    // An unknown name reads as false.
    bool flag(const std::string& name) const override { return active_.contains(name) && active_.at(name); }

private:
    // The first match wins: a failure or being offline hides throttling, which hides a cancelled
    // fetch, which hides a pending one.
    Fetch::Outcome outcome() const {
        if (failureOf("remote.fetch") || !host_.circumstances.online) return Fetch::Outcome::Failed;
        if (failureOf("remote.throttled")) return Fetch::Outcome::Throttled;
        if (failureOf("remote.canceled")) return Fetch::Outcome::Canceled;
        return failureOf("remote.pending") ? Fetch::Outcome::Pending : Fetch::Outcome::Success;
    }

    std::map<std::string, bool> fetched_, active_;
};

class LocalAttribution : public StandIn<Attribution> {
public:
    using StandIn::StandIn;

    void prepare(const std::string&) override {}
    void initialise(const std::string&, Options, std::function<void(int)> done) override {
        host_.post([done] { done(0); });
    }
    // Goes to observers only; no journal entry is made here.
    void report(const Impression& impression) override { reports().impressionSent.raise(impression); }
};

/// Keeps its form on screen for as long as consent is required.
class LocalConsent : public StandIn<Consent>, public System {
public:
    using StandIn::StandIn;

    Status status() const override { return host_.circumstances.consent; }

    // Compares the screen with the status each frame, so accepting need only change the status,
    // and the form is taken down here. Setting the status back to required brings the form up
    // again.
    void endFrame() override {
        if (status() != Status::Required) return StandInHost::dismiss(form_);
        if (form_) return;
        const Action accept{"ConsentAccept", [this](float) { host_.circumstances.consent = Status::Obtained; }};
        form_ = host_.present("ConsentForm", host_.looks.consentForm, accept);
    }

private:
    Ref<Object> form_;
};

class LocalReview : public StandIn<Review> {
public:
    using StandIn::StandIn;

    void request(std::function<void(Ticket, int)> done) override {
        // The ticket is handed over even on failure, so the caller must look at the error, where 0
        // means none.
        host_.post([this, done] { done(Ticket{1}, failureOf("review.request")); });
    }
    void launch(Ticket, std::function<void(int)> done) override {
        host_.post([this, done] {
            const int error = failureOf("review.launch");
            if (!error) host_.notify("Thank you! A phone would now open the store's review.");
            done(error);
        });
    }
};

class LocalLinks : public StandIn<Links> {
public:
    using StandIn::StandIn;

    void open(const std::string& address) override {
        record(Channel::Links, address);
        host_.notify("A phone would now open " + address);
    }
};

} // namespace

void installLocalServices(World& world, StandInLooks looks) {
    auto& host = world.install<StandInHost>(world, std::move(looks));
    world.install<LocalReports>();
    // The networks belong to the `LocalAds` just installed, which must therefore live as long as
    // they are in use.
    world.install<AdNetworks>(world.install<LocalAds>(host).networks());
    world.install<Analytics, LocalAnalytics>(host);
    world.install<RemoteValues, LocalRemoteValues>(host);
    world.install<Attribution, LocalAttribution>(host);
    world.install<Consent, LocalConsent>(host);
    world.install<Review, LocalReview>(host);
    world.install<Links, LocalLinks>(host);
}

} // namespace brontar
