/*
 * Turns touches into pointer calls on widgets and paints the widgets into one draw list. A finger
 * that lands on a widget gets a grip, which ties it to that widget until it lifts, is cancelled or
 * loses the widget. A finger that slides on a list's item is handed to the list instead. Handlers
 * can change the scene while they run, so grips are checked again after each touch that had one.
 */
#include "platform/ui/CanvasSystem.h"

#include "platform/scene/Fault.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ScrollList.h"

namespace brontar::ui {
namespace {

/// How far a finger slides on a list's item before the list takes it over, in canvas units.
constexpr float kScrollSlack = 14;
constexpr float kUnitsPerWheelNotch = 70;

void paintAll(World& world, DrawList& list) {
    list.clear();
    walk(world, Purpose::Drawing, [&](const Node& node) {
        if (node.alpha <= 0 || node.place.bounds().within(node.clip).empty()) return;
        for (const auto& component : node.object->components())
            if (const auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled()) {
                Painter painter(list, node, world.screen());
                graphic->paint(painter);
            }
    });
}

} // namespace

std::vector<Canvas*> CanvasSystem::canvases() const {
    std::vector<Canvas*> sorted = canvases_;
    // The id decides between equal orders, so the result does not depend on which canvas was
    // enabled first.
    std::ranges::sort(sorted, {}, [](Canvas* canvas) { return std::pair(canvas->sortOrder, canvas->object().id()); });
    return sorted;
}

void CanvasSystem::beginFrame() {
    const Input& input = world_.use<Input>();
    // Widgets may have gone since the last frame; their fingers are let go before new touches
    // count.
    releaseLostGrips();
    for (const Touch& touch : input.touchEvents()) {
        if (touch.phase == TouchPhase::Began) press(touch);
        const auto grip = grips_.find(touch.finger);
        // A finger that came down beside the widgets has no grip, and its later moves are ignored.
        if (grip == grips_.end()) continue;
        if (touch.delta != Vec2(0)) drag(grip->second, touch);
        // This goes by the finger, since drag may have replaced the grip and left the iterator
        // dangling.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
            release(touch.finger, touch.phase == TouchPhase::Cancelled);
        // What this finger did may have taken away the widget under another.
        releaseLostGrips();
    }
    if (input.wheel() != 0) turnWheel(input);
}

void CanvasSystem::press(const Touch& touch) {
    const Ref<Object> target = touchableAt(world_, touch.position);
    if (!target) return;
    world_.use<Input>().markOnCanvas(touch.finger);
    grab(*target, touch.finger, touch.position);
}

void CanvasSystem::grab(Object& target, int finger, Vec2 position) {
    // A widget is held by one finger at a time; a second one gets no grip.
    if (std::ranges::any_of(grips_, [&](const auto& entry) { return entry.second.target == &target; })) return;
    Grip& grip = grips_[finger] = {finger, target, {}, position, position};
    // Without handlers the grip still matters: a list above can take it over when the finger
    // slides.
    if (isInteractable(target)) grip.handlers = handlersOf(target);
    tell(grip, &PointerHandler::onPointerDown, {0, 0}, false);
}

void CanvasSystem::drag(Grip& grip, const Touch& touch) {
    grip.position = touch.position;
    const Ref<Object> target = grip.target;
    const bool slid = distance(grip.start, grip.position) > kScrollSlack * canvasScale(world_.screen());
    // A button or a widget without handlers yields to the list; other controls keep the finger, as
    // sliding may be their use. At 1.5 pixels to a unit the slack is 21 pixels.
    const bool givesWay =
        slid && target && !target->get<ScrollList>() && (grip.handlers.empty() || target->get<Button>());
    const Ref<ScrollList> list = givesWay ? target->getInParents<ScrollList>() : nullptr;
    if (!list) return tell(grip, &PointerHandler::onPointerDrag, touch.delta, false);

    // Taken before release, which destroys the grip. The list gets the whole way from the start,
    // so it catches up with the finger.
    const Vec2 moved = grip.position - grip.start;
    // Cancelled, so that a button does not take the lift for a click.
    release(touch.finger, true);
    grab(list->object(), touch.finger, touch.position);
    // There is no grip if another finger already holds the list.
    if (grips_.contains(touch.finger)) tell(grips_.at(touch.finger), &PointerHandler::onPointerDrag, moved, false);
}

void CanvasSystem::release(int finger, bool cancelled) {
    // The grip leaves the map before the handlers hear of it, so the finger is free by the time
    // they run.
    if (const auto entry = grips_.extract(finger))
        tell(entry.mapped(), &PointerHandler::onPointerUp, {0, 0}, cancelled);
}

void CanvasSystem::releaseLostGrips() {
    // Collected first, because release erases from the map being walked.
    std::vector<int> lost;
    for (const auto& [finger, grip] : grips_)
        if (!grip.target || !grip.target->active() || (!grip.handlers.empty() && !isInteractable(*grip.target)))
            lost.push_back(finger);
    for (const int finger : lost) release(finger, true);
}

void CanvasSystem::tell(const Grip& grip, void (PointerHandler::*hook)(const Pointer&), Vec2 pixelsMoved,
                        bool cancelled) const {
    // The movement becomes canvas units with y up: 30 pixels down at 1.5 pixels to a unit is -20.
    const Pointer pointer{grip.finger, grip.position,
                          Vec2{pixelsMoved.x, -pixelsMoved.y} / canvasScale(world_.screen()),
                          grip.target && placementOf(*grip.target).contains(grip.position), cancelled};
    // An earlier handler may have destroyed a later one, so each is looked up just before its
    // call.
    for (const Ref<Component>& handler : grip.handlers)
        if (Component* component = handler.get())
            guarded(typeid(*component), "touch", [&] { (dynamic_cast<PointerHandler&>(*component).*hook)(pointer); });
}

void CanvasSystem::turnWheel(const Input& input) {
    const Ref<Object> under = touchableAt(world_, input.pointer());
    if (const Ref<ScrollList> list = under ? under->getInParents<ScrollList>() : nullptr)
        list->scrollBy(Vec2{1, -1} * input.wheel() * kUnitsPerWheelNotch);
}

void CanvasSystem::draw() {
    // Like the GL context, it serves every world of the process.
    static DrawList list;
    paintAll(world_, list);
    // Clearing moves the cells, so the first pass's texture coordinates are void and everything is
    // painted again. If that overflows too, the misfits stay empty for this frame and the flag
    // makes the next one retry.
    if (Atlas::shared().overflowed()) {
        Atlas::shared().clear();
        paintAll(world_, list);
    }
    list.draw(world_.screen().size());
}

} // namespace brontar::ui
