// The base of the monster map's windows: time stands still while one is shown.
#pragma once

#include "maplevels/ui/Fwd.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

class UIBaseWindows : public Component {
public:
    bool IsActive() const { return object().active(); }
    virtual void Show();
    void Hide();
    /// Asks for a break interstitial.
    void add();
    void OnClick();
};

class UIWindowNoCoinss : public UIBaseWindows {
public:
    void Init() { Show(); }
};

class UINoVideos : public UIBaseWindows {};

} // namespace brontar::maplevels
