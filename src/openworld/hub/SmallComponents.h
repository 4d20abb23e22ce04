// Small components of the open world that each do one mechanical job. Delays are in scaled seconds.
#pragma once

#include "frame/HideAfter3f.h"
#include "platform/render/Material.h"
#include "platform/ui/Declarations.h"

namespace brontar {

/// Shows the death panel's buttons after a moment.
class ActiveObjectAfter : public Component {
public:
    Ref<Object> WastedBtns;

    void ActiveObj() { WastedBtns->setActive(true); }

    void onStart() override { callAfter<&ActiveObjectAfter::ActiveObj>(3); }
};

/// Switches its object off `time` seconds after each time it is switched on.
class Disable_Me : public HideAfter3f {
public:
    explicit Disable_Me(float seconds = 3) { time = seconds; }

    void Off() { Off_Obj(); }
};
using AutoDisable = Disable_Me;
using AutoDisable1 = Disable_Me;

class autoDisable : public Disable_Me {
public:
    autoDisable() : Disable_Me(2) {}
};

/// Switches a partner on and off with itself.
class ON_Enable_Disable_Off : public Component {
public:
    Ref<Object> AI_Obj;

    void onEnable() override { follow(true); }
    void onDisable() override { follow(false); }

private:
    void follow(bool on) const;
};

/// Lets the particles on its object die out after five seconds.
class particleController : public Component {
public:
    void onStart() override;
};

class RotateTire : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = 100;

    void onFrame() override { object().turnBy(kRight * rotationSpeed * clock().delta()); }
};

/// Turns its object about each of its own axes that is flagged.
class Rotator1 : public Component {
public:
    /// Degrees a second.
    float speed = 0;
    bool ForwardX = false, ForwardY = false, ForwardZ = false, ReverseX = false, ReverseY = false, ReverseZ = false;

    void onFrame() override;
};

/// Hands real time to a material, so that it goes on moving in a pause.
class UnscaledTimeShaderController : public Component {
public:
    /// Unset, it is that of the model on the same object.
    MaterialPtr material;

    void onStart() override;
    void onFrame() override;
};

/// Shows how far the player has come in city smash.
class openWorldStat : public Component {
public:
    Ref<ui::Text> lvlCompleted1;
    Ref<ui::Image> lvlProgressBar1;

    void onStart() override;
};

/// Copies a health slider of 0 to 100 onto a gauge.
class FillAmountScript : public Component {
public:
    Ref<ui::Image> HealthImage;
    Ref<ui::Slider> slider;

    void FillAmountFunc();
};

/// Swaps a car's tyres for others while it is in water.
class WaterCheckScript : public Component {
public:
    Ref<Object> OriginalTyre, DummyTyre;

    void onTriggerStay(const Contact& contact) override { setAfloat(contact, true); }
    void onTriggerLeave(const Contact& contact) override { setAfloat(contact, false); }

private:
    void setAfloat(const Contact& contact, bool afloat) const;
};

/// A debug aid: logs when its object is switched on and off.
class ObjectTracker : public Component {
public:
    void onStart() override;
    void onFrame() override;
    void onEnable() override { report(object().name + " was enabled (onEnable)"); }
    void onDisable() override { report(object().name + " was disabled (onDisable)"); }

private:
    static void report(const std::string& what);

    std::string objectName;
    bool wasActive = false;
};

// These do nothing.
class extraScript : public Component {
public:
    void RateUS() {}
};
class checkMovement : public Component {};
class KMHSpeedFill : public Component {};

} // namespace brontar
