// The whole game, with a hand on the stand-in services.
#pragma once

#include "ADstuff/AdIDs.h"
#include "ADstuff/Ads.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"
#include "platform/services/local/LocalAds.h"
#include "support/PlayTest.h"

namespace brontar {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsFixture : public PlayTest {
protected:
    void fail(const std::string& request, int code = AdError::kNoFill) {
        world().use<Circumstances>().failures[request] = code;
    }
    void reachMenu() { play("wait 14.5"); }
    /// The ads on screen, once the stand-ins have answered.
    std::vector<std::string> showing() {
        play("frames 4");
        return world().use<LocalAds>().showing();
    }
    bool shows(const std::string& ad) { return std::ranges::count(showing(), ad) > 0; }
    bool logged(std::string_view text) { return journal().mentions(Channel::Log, text); }
    void leaveAndReturn() { play("device foreground false\n wait 0.1\n device foreground true"); }

    static Adscaller& mediated() { return *Adscaller::instance; }
    static AdmobMedAdscaller& direct() { return *AdmobMedAdscaller::Instance; }
};

} // namespace brontar
