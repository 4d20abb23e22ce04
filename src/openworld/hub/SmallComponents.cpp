/*
 * Holds the longer bodies of components that work alone, each on its own object and the references
 * it was given. Where two events differ only in a flag or a text, both go through one helper, as
 * with follow, setAfloat and report.
 */
#include "openworld/hub/SmallComponents.h"

#include "frame/SharedKeys.h"
#include "openworld/Tags.h"
#include "platform/render/Model.h"
#include "platform/render/Particles.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <execinfo.h>

namespace brontar {
namespace {

// Gives one line for each caller, at most 32. The symbol lines come as a single allocated block,
// so one free releases them all; if that allocation fails, the trace stays empty.
std::string stackTrace() {
    std::array<void*, 32> frames{};
    const int depth = backtrace(frames.data(), int(frames.size()));
    const std::unique_ptr<char*[], decltype(&std::free)> lines(backtrace_symbols(frames.data(), depth), &std::free);
    std::string trace;
    for (int frame = 0; lines && frame < depth; ++frame) trace.append("\n").append(lines[std::size_t(frame)]);
    return trace;
}

} // namespace

void ON_Enable_Disable_Off::follow(bool on) const {
    // The partner is optional.
    if (AI_Obj) AI_Obj->setActive(on);
}

void particleController::onStart() {
    callAfter(5, [particles = object().get<Particles>()] { particles->stop(); });
}

void Rotator1::onFrame() {
    const std::pair<bool, Vec3> turns[] = {{ForwardX, kRight},  {ForwardY, kUp},  {ForwardZ, kForward},
                                           {ReverseX, -kRight}, {ReverseY, -kUp}, {ReverseZ, -kForward}};
    // Flags act one after another in this order, so several can turn the object in one frame, and
    // ForwardX with ReverseX alone cancels out.
    for (const auto& [flagged, axis] : turns)
        if (flagged) object().turnBy(axis * speed * clock().delta());
}

void UnscaledTimeShaderController::onStart() {
    if (const auto model = object().get<Model>()) material = model->material;
}

void UnscaledTimeShaderController::onFrame() {
    if (material) material->setFloat("_UnscaledTime", clock().realTime());
}

void openWorldStat::onStart() {
    const int unlocked = prefs().getInt(keys::kUnlockLevel);
    lvlCompleted1->setText(toText(unlocked));
    // Converted first, so that a division of whole numbers cannot cut the share down to 0.
    lvlProgressBar1->setFill(float(unlocked) / kCityLevelCount);
}

void FillAmountScript::FillAmountFunc() {
    logInfo("health down function");
    // The gauge fills from 0 to 1: a slider at 75 gives 0.75.
    HealthImage->setFill(slider->value() / 100);
}

void WaterCheckScript::setAfloat(const Contact& contact, bool afloat) const {
    // Contact with water is reported again and again while it lasts; setting the same tyres again
    // changes nothing.
    if (!contact.other.hasTag(tags::kWaterCar)) return;
    OriginalTyre->setActive(!afloat);
    DummyTyre->setActive(afloat);
}

void ObjectTracker::onStart() {
    objectName = object().name;
    wasActive = object().active();
    logError("[TRACKER] " + objectName + " started - Active: " + toText(wasActive));
}

void ObjectTracker::onFrame() {
    if (object().active() == wasActive) return;
    wasActive = object().active();
    report(objectName + " state changed to: " + toText(wasActive));
}

void ObjectTracker::report(const std::string& what) {
    logError("[TRACKER] " + what);
    // The trace is taken in here, so its first entries can be the tracker's own functions.
    logError("[TRACKER] Stack trace: " + stackTrace());
}

} // namespace brontar
