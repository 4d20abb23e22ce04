// Small movements that keep the screens alive. They run in real time, so a pause does not stop them.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::widgets {

/// Springs up to its full size whenever it is shown.
class PopIn : public Component {
public:
    float delaySeconds = 0;

    void onEnable() override;
    void onFrame() override;

private:
    float shownAt_ = 0;
    bool settled_ = true;
};

class Pulse : public Component {
public:
    /// A share of its size.
    float amount = 0.04f;

    void onFrame() override;
};

class Spin : public Component {
public:
    /// Clockwise.
    float degreesPerSecond = 90;

    void onFrame() override;
};

/// Switches another object on and off with its own.
class ShownTogether : public Component {
public:
    Ref<Object> companion;

    void onEnable() override { companion->setActive(true); }
    void onDisable() override {
        if (companion) companion->setActive(false);
    }
};

} // namespace brontar::widgets
