// The splash: a fixed timeline of images that stands still while consent is owed or the device is offline, and ends in
// the menu.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class StartImagecontroller : public Component {
public:
    /// The configuration reader finds the splash by this tag on its object.
    static constexpr const char* kTag = "Player";
    // The triggers of the images' animators.
    static constexpr const char* kFadeOut = "fadeout";
    static constexpr const char* kFadeIn = "fadein";

    /// 1 once the splash has run; a later visit goes straight on.
    static inline int& firstcount = perRun<int>(0);

    /// The main image and two more, each with an animator.
    Ref<Object> startimage, rend1, rend2;
    /// The loading indicator.
    Ref<Object> AddLoder;
    /// The privacy panel, with the agree button.
    Ref<Object> PrivacyObj;
    /// The place kept for an ad.
    Ref<Object> NativeBan;

    void On_AgreeButton();
    void On_PrivacyButton();
    void On_NativeBanRun() { NativeBan->setActive(true); }
    /// The timeline asks for the app-open ad itself.
    void LoadOpnAd() {}

    void onWake() override;
    void onStart() override;

private:
    void begin();
    void Consentchk();
    Routine ConsentObt();

    // The timeline, in order.
    void NextImage1();
    void companyimagefadein();
    void NextImage2();
    void NextImage3();
    void NextImage4();
    void NextImage5();
};

} // namespace brontar
