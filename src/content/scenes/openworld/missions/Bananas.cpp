#include "content/scenes/openworld/missions/Bananas.h"

#include "content/art/Pickups.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/missions/BananaSpawner.h"
#include "openworld/missions/banana_trigger.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace brontar::openworld {
namespace {

using namespace widgets;

void makeCollectable(Object& banana, Shape reach) {
    banana.tag = tags::kBanana;
    banana.setLayer(layers::kPickups).add<Collider>(std::move(reach)).setTrigger(true);
}

void buildIdleBanana(Object& root) {
    makeCollectable(root, Shape::sphere(0.5f));
    // The spawner lays its copies on their backs, and this stands the model up again.
    art::placePickup(root, art::Pickup::Banana, {kForward * -0.15f, fromEuler(90, 0, 0)}, 0.6f);
}

/// The debug panel stands in the top left corner, laid out in the pixels of a screen 720 high, so that its words stay
/// large enough to read where the canvas is narrower. Where controls lie in the corner it moves aside, only as far as
/// it must: to the nearest place below or beside them that is clear of every control and on the screen.
class DebugCorner : public Component {
public:
    Vec2 corner, size;

    void onFrame() override {
        if ((secondsToLook_ -= clock().realDelta()) > 0) return;
        secondsToLook_ = kLookEverySeconds;
        const Vec2 pixels = world().screen().size();
        const float perPixel = std::min(pixels.x, pixels.y) / kScreenHeight, unit = ui::canvasScale(world().screen());
        const Vec2 topLeft = clearPlace(corner * perPixel, size * perPixel) / unit, scale = Vec2(perPixel / unit);
        object().get<ui::Rect>()->setPlace(
            at(kTopLeft, Vec2{topLeft.x, -topLeft.y} + Vec2{1, -1} * (size * scale - size) / 2.0f, size));
        object().setLocalScale(perPixel / unit);
    }

private:
    static constexpr float kScreenHeight = 720, kGap = 8, kLookEverySeconds = 0.25f;

    Vec2 clearPlace(Vec2 first, Vec2 extent) {
        std::vector<ui::PixelRect> controls;
        for (const auto& control : world().all<ui::Control>())
            if (control->interactable && !control->object().isWithin(object()))
                controls.push_back(ui::pixelRectOf(control->object()));
        std::vector<Vec2> candidates{first};
        for (const ui::PixelRect& rect : controls) {
            const float below = rect.y + rect.h + kGap, beside = rect.x + rect.w + kGap;
            candidates.insert(candidates.end(), {{first.x, below}, {beside, first.y}, {beside, below}});
        }
        const Vec2 screen = world().screen().size();
        const auto clear = [&](Vec2 place) {
            const ui::PixelRect panel{place.x, place.y, extent.x, extent.y};
            return place.x + extent.x <= screen.x && place.y + extent.y <= screen.y &&
                   std::ranges::none_of(controls, [&](const auto& rect) { return !panel.within(rect).empty(); });
        };
        std::optional<Vec2> best;
        for (const Vec2& place : candidates)
            if (clear(place) && (!best || distance(place, first) < distance(*best, first))) best = place;
        return best.value_or(first);
    }

    float secondsToLook_ = 0;
};

BananaSpawner::DebugPanel addDebugPanel(Handles& handles) {
    constexpr float kText = 18;
    const Vec2 corner{10, 10}, size{300, 180};
    BananaSpawner::DebugPanel panel;
    Object& box = plate(handles.curtains, "BananaDebug", at(kTopLeft, corner * Vec2{1, -1}, size));
    DebugCorner& place = box.add<DebugCorner>();
    place.corner = corner;
    place.size = size;
    box.setActive(false);
    panel.root = box;
    label(box, "Title", at(kTop, {0, -3}, {290, 20}), "Banana Spawner", kText);
    for (std::size_t row = 0; row < panel.rows.size(); ++row) {
        ui::Text& text = label(box, "Row", at(kTopLeft, {5, -25 - 20 * float(row)}, {290, 20}), "", kText, kMidLeft);
        // A long status runs on past the edge, as it would on the plain debug panel.
        text.style.shrinks = false;
        panel.rows[row] = text;
    }
    panel.bar = patch(box, "Bar", at(kTopLeft, {5, -105}, {200, 10}), kYellow);
    return panel;
}

} // namespace

Object& addCourseBanana(Object& parent, Pose pose, float roadWidth) {
    Object& banana = parent.create("Banana").setLocalPose(pose);
    makeCollectable(banana, Shape::standingBox({roadWidth, 4, 1}));
    art::placePickup(banana, art::Pickup::Banana, {kUp * 0.5f}, 2.4f);
    return banana;
}

void addIdleBananas(Handles& handles) {
    auto& spawner = handles.scene.create("BananaSpawner").add<BananaSpawner>();
    spawner.bananaPrefab = {"Banana", buildIdleBanana};
    spawner.debugPanel = addDebugPanel(handles);
    handles.hub.OnFootPlayer->add<banana_trigger>();
}

} // namespace brontar::openworld
