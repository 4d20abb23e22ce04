/*
 * Makes the text and picture widgets. paragraph restyles a label, icon is a picture with an icon's
 * sprite, and counter, toast and stars are put together from these. What appears later, a toast or
 * a gold star, is built switched off with a spring on it, so showing it takes no more than
 * setActive(true).
 */
#include "content/widgets/Widgets.h"

namespace brontar::widgets {

ui::Text& label(Parent parent, std::string name, const Place& place, std::string text, float size, Vec2 align,
                Color color) {
    auto& shown = group(parent, std::move(name), place).add<ui::Text>();
    shown.text = std::move(text);
    shown.color = color;
    // Outline and shadow grow with the text: at size 40 they are 3.2 and 2.4.
    shown.style = {
        .size = size, .align = align, .outlineWidth = 1 + size * 0.055f, .outline = kInk, .shadowDrop = size * 0.06f};
    return shown;
}

ui::Text& paragraph(Parent parent, std::string name, const Place& place, std::string text, float size, Vec2 align) {
    ui::Text& shown = label(parent, std::move(name), place, std::move(text), size, align);
    shown.style.wraps = true;
    shown.style.shadowDrop = 0;
    return shown;
}

ui::Image& picture(Parent parent, std::string name, const Place& place, ui::Sprite sprite, float radius) {
    // Clear, so that nothing shows while it has no sprite.
    ui::Image& image = shape(parent, std::move(name), place, {radius, kClear, kClear});
    image.sprite = std::move(sprite);
    return image;
}

ui::Image& icon(Parent parent, std::string name, const Place& place, Icon which) {
    return picture(parent, std::move(name), place, sprite(which));
}

ui::Text& counter(Parent parent, std::string name, const Place& place, Icon which, std::string text) {
    const float height = place.size.y;
    ui::Image& pill =
        shape(parent, name + "Pill", place,
              {ui::kFullyRound, kInk.withAlpha(0.7f), kInk.withAlpha(0.7f), 2.5f, kSoftText.withAlpha(0.7f)});
    // At height 50 the icon is 57.5 wide and hangs 6 out past the pill's left end; the text starts
    // at 50, or at 15 when there is no icon.
    icon(pill, "Icon", at(kMidLeft, {-height * 0.12f, 0}, Vec2(height * 1.15f)), which);
    const float left = which == Icon::None ? height * 0.3f : height;
    return label(pill, std::move(name), stretch(left, 0, height * 0.3f, 0), std::move(text), height * 0.58f);
}

Object& toast(Parent parent, std::string name, std::string text, Icon which, const Place& place) {
    const float height = place.size.y, iconSide = std::min(height * 0.76f, 64.0f);
    Object& pill = shape(parent, std::move(name), place, {36, kSlateTone.dark, kInk, 3, kGoldText, 10}).object();
    // Switched off before popIn adds its component, so the spring waits for the first time the
    // toast is shown.
    pill.setActive(false);
    icon(pill, "Icon", at(kMidLeft, {16, 0}, Vec2(iconSide)), which);
    // An icon 64 wide that starts at 16 ends at 80, and the text starts at 86.
    paragraph(pill, "Message", stretch(which == Icon::None ? 24 : iconSide + 22, 6, 24, 6), std::move(text), 28);
    return popIn(pill);
}

std::vector<Ref<Object>> stars(Parent parent, std::string name, const Place& place, int count) {
    Object& row = group(parent, std::move(name), place);
    std::vector<Ref<Object>> gold;
    for (int i = 0; i < count; ++i) {
        // A slot is an equal share of the row: the second of three spans 1/3 to 2/3. With a count
        // of 0 the loop never runs, and the list comes back empty.
        const Place slot{{{float(i) / float(count), 0}, {float(i + 1) / float(count), 1}}};
        ui::Image& socket = icon(row, "Socket", slot, Icon::Star);
        socket.color = kInk.withAlpha(0.6f);
        Object& star = icon(socket, "Star" + toText(i + 1), stretch(), Icon::Star).object();
        star.setActive(false);
        gold.emplace_back(popIn(star));
    }
    return gold;
}

} // namespace brontar::widgets
