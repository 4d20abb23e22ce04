// The way into the monster mode, once in a visit: the warning, the portal itself, and the end of its timeline.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class BrontorPortalScript : public Component {
public:
    Ref<Object> warningPanel, portalBrontor;
    /// The hurry hint.
    Ref<Object> RushToPortal;

    void onStart() override;

private:
    Routine openPortal();
};

/// On the portal's trigger.
class portalColider : public Component {
public:
    Ref<Object> PortalTimeLine;
    /// The monster mode's root.
    Ref<Object> BrontorMode;

    Routine BrontarGamePlayActive();
    /// Fades, and a second later lets the monster loose.
    void BrontarMode_On();
    void Set_On();

    void onTriggerEnter(const Contact& contact) override;
};

/// On the portal's timeline.
class AnimatorEvent : public Component {
public:
    Ref<brontar::portalColider> portalColider;

    void Finish_BrontarTimeline() { portalColider->BrontarMode_On(); }
};

} // namespace brontar
