/*
 * Makes icons for a collected item and moves them to a target. Each call to fly queues flights,
 * and onFrame ages them, places their icons and removes those that have arrived.
 */
#include "platform/ui/ItemCollectEffect.h"

namespace brontar::ui {
namespace {

/// In canvas units.
constexpr float kScatterRadius = 150;
constexpr float kScatterSeconds = 0.35f;
constexpr float kFlightSeconds = 0.55f;
/// From the first icon's leaving to the last one's.
constexpr float kStaggerSeconds = 1.3f;

} // namespace

void ItemCollectEffect::fly(const std::string& itemName, int count, Vec2 fromPixel, Kind kind, Ref<Object> target,
                            std::function<void()> onArrival) {
    const Item& item = items.at(itemName);
    if (!target) target = item.counter;
    const Placement area = placementOf(object());
    const Vec2 from = area.toLocal(fromPixel);
    // Positions are local to this widget and measured from its middle, so with no target the icons
    // go to its top right corner.
    const Vec2 to = target ? area.toLocal(placementOf(*target).origin) : area.size / 2.0f;
    for (int i = 0; i < count; ++i) {
        Object& icon = create(object(), itemName, centred(Vec2(item.size), from)).setLocalScale(0);
        icon.add<Image>().sprite = item.sprite;
        const float wait = kStaggerSeconds * float(i) / float(count);
        const Vec2 scattered = from + scatter_.inCircle() * kScatterRadius;
        // A burst delays only the way home. A stream delays the whole flight, and as it leaves at
        // age 0, scattering and homing overlap into a curve.
        if (kind == Kind::Burst) flights_.push_back({icon, from, scattered, to, 0, kScatterSeconds + wait, onArrival});
        else flights_.push_back({icon, from, scattered, to, -wait, 0, onArrival});
    }
}

void ItemCollectEffect::onFrame() {
    // Callbacks wait until the loop is over: one that calls fly would add to flights_ and
    // invalidate the reference in use.
    std::vector<std::function<void()>> arrivals;
    for (Flight& flight : flights_) {
        flight.age += clock().realDelta();
        const float out = clamp01(flight.age / kScatterSeconds);
        const float home = clamp01((flight.age - flight.leavesAt) / kFlightSeconds);
        // The way out slows down and the way home speeds up: at out = 0.5 the icon has covered
        // 0.75 of the scatter.
        const Vec2 place = blend(blend(flight.from, flight.scattered, out * (2 - out)), flight.to, home * home);
        flight.icon->setLocalPosition({place, 0}).setLocalScale(out * blend(1.0f, 0.6f, home));
        if (home < 1) continue;
        std::exchange(flight.icon, {})->destroy();
        if (flight.onArrival) arrivals.push_back(flight.onArrival);
    }
    std::erase_if(flights_, [](const Flight& flight) { return !flight.icon; });
    for (const auto& arrive : arrivals) arrive();
}

} // namespace brontar::ui
