// What the stand-in services share: answers that wait for the next frame, and a way to put something on screen.
#pragma once

#include "platform/scene/Action.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/local/Circumstances.h"

namespace brontar {

/// The game dresses the stand-ins. Each of these fills in a fresh root object; one left empty shows nothing.
struct StandInLooks {
    /// A full-screen ad plays for this long. A video closed sooner has not been watched.
    static constexpr float kCountdownSeconds = 3;

    /// `orientation` is the shape of screen the ad was asked for.
    std::function<void(Object& root, AdFormat format, Orientation orientation, Action close)> card;
    std::function<void(Object& root, AdView::Layout layout)> strip;
    std::function<void(Object& root, Action accept)> consentForm;
    /// Says what a phone would have opened, and takes itself away.
    std::function<void(Object& root, const std::string& text)> notice;
};

class StandInHost : public System {
public:
    StandInHost(World& hostWorld, StandInLooks givenLooks)
        : world(hostWorld), circumstances(hostWorld.use<Circumstances>()), looks(std::move(givenLooks)) {}

    World& world;
    Circumstances& circumstances;
    const StandInLooks looks;

    /// Runs it at the start of the next frame.
    void post(std::function<void()> answer) { posted_.push_back(std::move(answer)); }

    /// A new object that outlives scene loads, dressed by one of the looks.
    template <class Look, class... Args>
    Object& present(const std::string& name, const Look& look, const Args&... arguments) {
        const auto dress = [&](Object& root) {
            root.keepAcrossScenes();
            if (look) look(root, arguments...);
        };
        return world.spawn({name, dress});
    }
    /// Takes such an object off the screen at once, if it is still there.
    static void dismiss(Ref<Object>& shown);
    /// In place of any notice still showing.
    void notify(const std::string& text);

    void beginFrame() override;
    void endFrame() override;

private:
    /// In this frame, and in earlier ones.
    std::vector<std::function<void()>> posted_, due_;
    Ref<Object> notice_;
};

} // namespace brontar
