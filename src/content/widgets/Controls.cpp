/*
 * Builds the touch controls from one raised key, which is drawn as nested shapes and sized from
 * the control's height. Rectangular and round buttons, the slider's handle and the stick's knob
 * share that look. Ordinary buttons pass through makeButton, which adds the click sound. It comes
 * from a marker on an enclosing part of the screen, set by clickWithin, so a button needs no sound
 * of its own.
 */
#include "content/widgets/Widgets.h"

#include "content/sounds/Sounds.h"
#include "platform/audio/Audio.h"

namespace brontar::widgets {
namespace {

constexpr float kOutline = 3.5f;
/// For a button that stretches, and so does not know its height yet.
constexpr float kUsualHeight = 72;

/// The dark side that shows under a button's face.
float lipOf(float height) { return std::clamp(height * 0.08f, 4.0f, 8.0f); }

/// A raised key: outline, lip, face and gloss.
Object& key(Parent parent, std::string name, const Place& place, Tone tone, float height, float radius) {
    Object& base = shape(parent, std::move(name), place, {radius, tone.dark, tone.dark, kOutline, kInk}).object();
    // The face is inset by the outline, and by the lip as well at the bottom. At a height of 72
    // the lip is 5.76, so the bottom inset is 9.26. Its radius shrinks by the outline to keep the
    // corners parallel.
    ui::Image& face = shape(base, "Face", stretch(kOutline, kOutline, kOutline, kOutline + lipOf(height)),
                            {radius - kOutline, tone.light, tone.main});
    // A fully round key narrows towards its top, so the gloss needs a wider inset there: 22 on a
    // circle of 100. Other keys take it from their corner radius.
    const float side = radius * 2 >= height ? height * 0.22f : radius * 0.4f;
    shape(face, "Gloss", stretch(side, 3, side, height * 0.54f),
          {radius * 0.6f, kWhite.withAlpha(0.45f), kWhite.withAlpha(0.04f)});
    return base;
}

Object& roundKey(Parent parent, std::string name, const Place& place, Tone tone, Icon which) {
    // Needs a place with a fixed size: one that only stretches has no side to measure, and the
    // icon would shrink to nothing.
    const float side = std::min(place.size.x, place.size.y);
    Object& base = key(parent, std::move(name), place, tone, side, side / 2);
    // Raised by half the lip, since the face's middle lies that much above the base's middle.
    icon(base, "Icon", centred(Vec2(side * 0.64f), {0, lipOf(side) / 2}), which);
    return base;
}

/// Marks a part of the screen whose buttons click.
class ClickingPart : public Component {
public:
    std::function<void()> playClick;
};

} // namespace

ui::Button& makeButton(Object& widget, Actions onClick) {
    auto& control = widget.add<ui::Button>();
    control.onClick = std::move(onClick);
    // Looked up at the click, since the button may be moved into a part, or out of one, after it is made.
    control.feedback = [&control] {
        const Ref<ClickingPart> part = control.object().getInParents<ClickingPart>();
        // Silent outside a clicking part. It also skips the click when that sound has just
        // started, so that one press is not heard twice.
        if (part && !control.use<Audio>().justStarted(sounds::kClick)) part->playClick();
    };
    return control;
}

void clickWithin(Object& part, std::function<void()> playClick) {
    part.add<ClickingPart>().playClick = std::move(playClick);
}

ui::Button& button(Parent parent, std::string name, const Place& place, Tone tone, Icon which, std::string text,
                   Actions onClick) {
    const float height = place.size.y > 0 ? place.size.y : kUsualHeight;
    // The sizes grow with the height up to a cap. At 72 the icon is 47.5 wide and the margin 14.4,
    // so a label beside an icon starts at about 62.
    const float lip = lipOf(height), iconSide = std::min(height * 0.66f, 72.0f),
                margin = std::min(height * 0.2f, 20.0f);
    Object& base = key(parent, std::move(name), place, tone, height, std::min(height * 0.28f, 26.0f));
    if (which != Icon::None)
        icon(base, "Icon", at(text.empty() ? kCentre : kMidLeft, {text.empty() ? 0 : margin, lip / 2}, Vec2(iconSide)),
             which);
    // A button with neither icon nor text still gets an empty label, which captionOf can find and
    // fill later.
    if (!text.empty() || which == Icon::None)
        label(base, "Label", stretch(which == Icon::None ? margin : margin + iconSide, 0, margin, lip), std::move(text),
              std::clamp(height * 0.44f, 22.0f, 54.0f));
    return makeButton(base, std::move(onClick));
}

// Needs a button that has a label, so not one made with an icon alone. Renaming the label means
// that a second call would no longer find it, so keep the reference.
ui::Text& captionOf(ui::Button& key, std::string name) {
    Object& caption = *key.object().findChild("Label");
    caption.name = std::move(name);
    return *caption.get<ui::Text>();
}

ui::Button& roundButton(Parent parent, std::string name, const Place& place, Tone tone, Icon which, Actions onClick,
                        std::string caption) {
    Object& base = roundKey(parent, std::move(name), place, tone, which);
    if (!caption.empty())
        label(base, "Label", at(kBottom, {0, -28}, {place.size.x + 28, 32}), std::move(caption), kSmallestText);
    return makeButton(base, std::move(onClick));
}

// Reports press and release separately. It does not go through makeButton, so it gets no click
// sound.
ui::Button& holdButton(Parent parent, std::string name, const Place& place, Tone tone, Icon which, Actions onDown,
                       Actions onUp) {
    auto& control = roundKey(parent, std::move(name), place, tone, which).add<ui::Button>();
    control.onDown = std::move(onDown);
    control.onUp = std::move(onUp);
    return control;
}

ui::Slider& slider(Parent parent, std::string name, const Place& place, Tone tone, Icon grip) {
    auto& control = group(parent, std::move(name), place).add<ui::Slider>();
    // Vertical only if the width is fixed and smaller than the height. A slider that stretches
    // sideways has no positive width here and stays horizontal.
    control.vertical = place.size.x > 0 && place.size.y > place.size.x;
    const float across = control.vertical ? place.size.x : place.size.y;
    // Half the handle's diameter, so that the handle stops inside both ends.
    control.endMargin = across / 2;

    Place track = stretch(across * 0.26f);
    control.fillImage = bar(control, "Fill", track, tone, 0);
    if (control.vertical) control.fillImage->fillMode = ui::Fill::FromBottom;
    control.handle = roundKey(control, "Handle", centred(Vec2(across)), tone, grip);
    // Starts at zero once the fill and the handle are assigned. Callers set their own value
    // afterwards.
    control.setValueQuietly(0);
    return control;
}

ui::Stick& stick(Parent parent, std::string name, const Place& place) {
    // The width alone sets all the proportions, so the place should be square. At 200 the knob is
    // 92 across and its range is 64, cut to a whole number.
    const float side = place.size.x;
    ui::Image& base = shape(parent, std::move(name), place,
                            {ui::kFullyRound, kInk.withAlpha(0.3f), kInk.withAlpha(0.42f), 4, kWhite.withAlpha(0.6f)});
    const std::pair<Vec2, Icon> arrows[] = {
        {kMidLeft, Icon::Left}, {kMidRight, Icon::Right}, {kTop, Icon::Up}, {kBottom, Icon::Down}};
    for (const auto& [edge, arrow] : arrows)
        icon(base, "Arrow", at(edge, (kCentre - edge) * side * 0.09f, Vec2(side * 0.16f)), arrow).color.a = 0.75f;

    auto& control = base.object().add<ui::Stick>();
    control.movementRange = int(side * 0.32f);
    control.knob =
        roundKey(base, "Knob", centred(Vec2(side * 0.46f)), {kWhite, kSoftText, kSlateTone.light}, Icon::None);
    return control;
}

Object& lockCover(Parent parent, std::string name, std::string reason) {
    ui::Image& cover = patch(parent, std::move(name), stretch(), kInk.withAlpha(0.72f), 26);
    // Keeps touches from reaching the widget underneath while it is locked.
    cover.blocksTouches = true;
    // Without a reason the lock fills the middle. With one it shrinks into the upper half and
    // leaves the lower half to the text.
    if (reason.empty()) icon(cover, "Lock", {{{0.2f, 0.2f}, {0.8f, 0.8f}}}, Icon::Lock);
    else icon(cover, "Lock", {{{0.3f, 0.52f}, {0.7f, 0.86f}}}, Icon::Lock);
    paragraph(cover, "Reason", {{{0, 0.06f}, {1, 0.5f}, kCentre, {-20, 0}}}, std::move(reason), 24, kTop);
    return cover.object();
}

// Makes an action to hand to a button. The object changes when the action runs, not here.
Action show(Object& object) { return action<&Object::setActive>(object, true); }
Action hide(Object& object) { return action<&Object::setActive>(object, false); }

} // namespace brontar::widgets
