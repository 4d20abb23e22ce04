// Two ad networks that need no network: their ads are placeholder cards and strips that earn make-believe money.
#pragma once

#include "platform/services/local/StandInHost.h"

namespace brontar {

class LocalAds : public System {
public:
    explicit LocalAds(StandInHost& host);
    ~LocalAds() override;

    AdNetworks networks();
    /// What is on screen, each as "<mediated|direct>.<kind>", in order of creation.
    std::vector<std::string> showing() const;

    void endFrame() override;

private:
    class Network;
    class Card;
    class Strip;
    class Slot;

    StandInHost& host_;
    std::unique_ptr<Network> mediated_, direct_;
    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace brontar
