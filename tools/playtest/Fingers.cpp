/*
 * Plays the part of a hand on the screen, through the same Input that real touches use. Every
 * touch starts with reach(), which finds a widget by name and makes sure that a finger there would
 * really land on it. Taps and swipes are over at once, while presses and drags stay in held_ under
 * the widget's name until released. The try methods answer false where tap, press and drag throw.
 */
#include "playtest/Fingers.h"

#include "platform/input/Input.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/Slider.h"

namespace brontar::playtest {
namespace {

/// A finger on `hit` works `widget` if it is the widget, a part of it, or the control that the widget is the label of.
bool works(const Object& hit, const ui::WidgetInfo& widget) {
    return hit.isWithin(*widget.object) || (!widget.interactable && widget.object->isWithin(hit));
}

} // namespace

// Tries each match in turn and gives the first that can be touched; if none can, whyNot tells what
// stopped the last. Even a mere question such as canTouch() may scroll the widget into view.
std::optional<Fingers::Target> Fingers::reach(const std::string& widget, std::string* whyNot) const {
    std::string reason = "is not on screen";
    for (const ui::WidgetInfo& match : ui::findWidgets(world_, widget)) {
        // Only a plain false is refused. A label has no value here and goes on to works(), which
        // accepts the control around it.
        if (match.interactable == false) {
            reason = "is not interactable";
            continue;
        }
        // Must come before the centre is taken, since scrolling moves the widget.
        ui::scrollIntoView(*match.object);
        const Vec2 centre = ui::pixelRectOf(*match.object).centre();
        const Ref<Object> hit = ui::touchableAt(world_, centre);
        if (hit && works(*hit, match)) return Target{match.object, centre};
        reason = hit ? "is covered by " + hit->name : "does not take touches";
    }
    if (whyNot) *whyNot = widget + " " + reason;
    return std::nullopt;
}

void Fingers::throwOutOfReach(const std::string& widget) const {
    std::string whyNot;
    // Looks again to learn the reason. If the widget can be reached after all, then the drag
    // failed because it has no pixel for a value.
    throw std::runtime_error(reach(widget, &whyNot) ? widget + " is neither a slider nor a stick" : whyNot);
}

bool Fingers::onScreen(const std::string& widget) const { return !ui::findWidgets(world_, widget).empty(); }
bool Fingers::canTouch(const std::string& widget) const { return reach(widget).has_value(); }

void Fingers::tap(const std::string& widget) {
    if (!tryTap(widget)) throwOutOfReach(widget);
}

void Fingers::press(const std::string& widget) {
    if (!hold(widget, true)) throwOutOfReach(widget);
}

void Fingers::drag(const std::string& widget, Vec2 value) {
    if (!tryDrag(widget, value)) throwOutOfReach(widget);
}

void Fingers::release(const std::string& widget) {
    if (!hold(widget, false)) throw std::runtime_error(widget + " is not held");
}

bool Fingers::tryTap(const std::string& widget) {
    const auto target = reach(widget);
    if (!target) return false;
    // Every touch gets a new number, so it cannot be mixed up with a finger still held.
    world_.use<Input>().touchDown(++nextFinger_, target->point);
    world_.use<Input>().touchUp(nextFinger_, target->point);
    return true;
}

bool Fingers::tryDrag(const std::string& widget, Vec2 value) {
    if (!stillHolding(widget)) {
        auto target = reach(widget);
        if (!target) return false;
        // A stick is taken at its centre, but a slider jumps to the finger, so that lands where it is to hold.
        const auto point = ui::dragPixel(*target->object, value);
        if (!point) return false;
        // A stick keeps the centre as its starting point and is moved from there below.
        if (target->object->get<ui::Slider>()) target->point = *point;
        putDown(widget, *target);
    }
    Hold& finger = held_.at(widget);
    const auto point = ui::dragPixel(*finger.target.object, value);
    // Stores the new point and compares it with the old one, so a finger that stays put sends no
    // move. Asking for the same value again still returns true.
    if (point && std::exchange(finger.target.point, *point) != *point) world_.use<Input>().touchMove(finger.id, *point);
    return point.has_value();
}

bool Fingers::hold(const std::string& widget, bool down) {
    if (!down) {
        // Takes the entry out of the map first, then lifts the finger where it last was. Nothing
        // held gives false, which release() turns into an error.
        const auto lifted = held_.extract(widget);
        if (lifted) world_.use<Input>().touchUp(lifted.mapped().id, lifted.mapped().target.point);
        return bool(lifted);
    }
    // Pressing a widget that is already held changes nothing and counts as success.
    if (stillHolding(widget)) return true;
    const auto target = reach(widget);
    if (target) putDown(widget, *target);
    return target.has_value();
}

void Fingers::swipe(Vec2 pixels) {
    const Vec2 middle = Vec2(world_.screen().width(), world_.screen().height()) / 2.0f;
    Input& input = world_.use<Input>();
    input.touchDown(++nextFinger_, middle);
    input.touchMove(nextFinger_, middle + pixels);
    input.touchUp(nextFinger_, middle + pixels);
}

// If the widget has gone or been switched off, its finger is lifted here, so the caller is free to
// put down a new one.
bool Fingers::stillHolding(const std::string& widget) {
    const auto found = held_.find(widget);
    if (found == held_.end()) return false;
    if (const auto& object = found->second.target.object; object && object->active()) return true;
    hold(widget, false);
    return false;
}

// Overwrites any entry of that name without lifting its finger, so call stillHolding() first.
void Fingers::putDown(const std::string& widget, const Target& target) {
    held_[widget] = {++nextFinger_, target};
    world_.use<Input>().touchDown(nextFinger_, target.point);
}

// The name is copied because hold() removes the entry that owns it.
void Fingers::releaseAll() {
    while (!held_.empty()) hold(std::string(held_.begin()->first), false);
}

} // namespace brontar::playtest
