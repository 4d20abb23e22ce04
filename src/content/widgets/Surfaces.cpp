/*
 * Builds the surfaces that other widgets lie on, in layers: a group is a bare placed object, a
 * shape adds an image to one, and the dressed pieces are shapes with set looks. A window joins a
 * hidden root, a backdrop and a panel with a ribbon. Siblings are made from back to front.
 */
#include "content/widgets/Widgets.h"

#include "platform/scene/Scenes.h"

namespace brontar::widgets {
namespace {

constexpr float kPanelRadius = 28, kPanelOutline = 4, kPanelRim = 5;
constexpr Tone kPanelTone{rgb(0x7FA6FF), rgb(0x3D5CC4), rgb(0x27388A)};

} // namespace

Object& screen(Scene& scene, std::string name, int sortOrder) {
    return scene.create(std::move(name)).add<ui::Canvas>(sortOrder).object();
}

Object& screen(Object& parent, std::string name, int sortOrder) {
    return parent.create(std::move(name)).add<ui::Canvas>(sortOrder).object();
}

Object& group(Parent parent, std::string name, const Place& place) {
    return ui::create(parent.object, std::move(name), place);
}

Object& hiddenGroup(Parent parent, std::string name) {
    Object& holder = group(parent, std::move(name));
    holder.setActive(false);
    return holder;
}

ui::Image& shape(Parent parent, std::string name, const Place& place, const ui::Shape& look) {
    auto& image = group(parent, std::move(name), place).add<ui::Image>();
    image.shape = look;
    return image;
}

ui::Image& patch(Parent parent, std::string name, const Place& place, Color color, float radius) {
    ui::Image& image = shape(parent, std::move(name), place, {radius});
    image.color = color;
    return image;
}

ui::Image& backdrop(Parent parent, std::string name, Color color) {
    ui::Image& image = patch(parent, std::move(name), wholeScreen(), color);
    image.blocksTouches = true;
    return image;
}

Object& card(Parent parent, std::string name, const Place& place, Tone tone) {
    // The outline is 5 wide but the face is inset by only 4, so the two overlap by a unit and
    // leave no seam.
    ui::Image& edge =
        shape(parent, std::move(name), place, {kPanelRadius, kClear, kClear, kPanelOutline + 1, kInk, 12});
    edge.blocksTouches = true;
    // Taking the inset off the radius, 28 - 4 = 24, keeps the face's corners parallel to the
    // edge's.
    shape(edge, "Face", stretch(kPanelOutline),
          {kPanelRadius - kPanelOutline, tone.main, tone.dark, kPanelRim, blend(tone.main, tone.light, 0.75f)});
    return edge.object();
}

Object& panel(Parent parent, std::string name, const Place& place) {
    return card(parent, std::move(name), place, kPanelTone);
}

Object& plate(Parent parent, std::string name, const Place& place) {
    return shape(parent, std::move(name), place, {18, kInk.withAlpha(0.55f), kInk.withAlpha(0.62f)}).object();
}

ui::Text& ribbon(Parent parent, std::string name, const Place& place, std::string title, Tone tone) {
    Object& banner = group(parent, name + "Ribbon", place);
    const float height = place.size.y;
    // The anchor 0.5 + side / 2 is 0 for the left tail and 1 for the right. Both come before the
    // band, which covers their inner ends.
    for (const float side : {-1.0f, 1.0f})
        shape(banner, "Tail",
              at({0.5f + side / 2, 0.5f}, {side * height * 0.45f, -height * 0.14f}, Vec2(height * 0.82f)),
              {10, tone.dark, tone.dark.shaded(0.8f), 4, kInk})
            .object()
            .setLocalEuler({0, 0, -side * 8});
    shape(banner, "Band", stretch(), {18, tone.light, tone.main, 4, kInk, 6});
    // Insets of 9 and height - 16 leave a strip 7 units high, whatever the ribbon's height.
    patch(banner, "Gloss", stretch(14, 9, 14, height - 16), kWhite.withAlpha(0.4f), ui::kFullyRound);
    return label(banner, std::move(name), stretch(20, 0, 20, 0), std::move(title), height * 0.56f);
}

Window window(Parent parent, std::string name, std::string title, Vec2 size, Tone tone) {
    Object& root = hiddenGroup(parent, std::move(name));
    backdrop(root);
    // Only the body springs up; the backdrop is its sibling, so it covers the screen at full size
    // throughout.
    Object& body = popIn(panel(root, "Body", centred(size, {0, -14})));
    // The ribbon's tails keep clear of the close button on the corner.
    const float width = std::min(std::max(size.x * 0.62f, 280.0f), size.x - 240);
    // A window 560 wide gets a ribbon of 320, as 560 - 240 is less than 62% of 560; one 1000 wide
    // gets 620.
    return {root, body, ribbon(body, "Title", at(kTop, {0, 34}, {width, 76}), std::move(title), tone)};
}

ui::Button& closeButton(const Window& window, Actions onClick) {
    // It must be the root that goes off: hiding the body alone would leave the backdrop stopping
    // touches. Actions that are given replace this one, so they have to hide the window
    // themselves.
    if (onClick.empty()) onClick.add(hide(window.root));
    return roundButton(window.body, "Close", at(kTopRight, {22, 22}, Vec2(kSmallestControl)), kRedTone, Icon::Close,
                       onClick);
}

Object& scrollList(Parent parent, std::string name, const Place& place, Vec2 contentSize) {
    Object& view = group(parent, std::move(name), place);
    view.get<ui::Rect>()->clips = true;
    auto& list = view.add<ui::ScrollList>();

    // The content starts out stretched over the view. An axis with a size has its two anchors
    // brought together at the top left: {0, 900} makes it 900 high from the top edge, while its
    // width still follows the view.
    Place inner{{.pivot = kTopLeft, .size = contentSize}};
    if (contentSize.x > 0) inner.anchorMax.x = 0;
    if (contentSize.y > 0) inner.anchorMin.y = 1;
    list.content = group(view, "Content", inner);
    const Place thumb{{kTopRight, kTopRight, kMidRight, {8, 0}}};
    // A child of the view and not of the content, so it does not scroll away with the items.
    list.thumb = patch(view, "Thumb", thumb, kWhite.withAlpha(0.45f), ui::kFullyRound).object();
    return *list.content;
}

} // namespace brontar::widgets
