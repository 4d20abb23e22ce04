/*
 * Builds the gauges: straight bars, captioned rows, ring dials, and a panel with a bar in front of
 * a city skyline. A gauge is a dark track with the coloured level as its child, and the builders
 * return the level, because setFill on it is what moves the gauge. statBar and sliderPanel adjust
 * what bar has made, so a change to bar's nesting reaches them too.
 */
#include "content/widgets/Widgets.h"

namespace brontar::widgets {
namespace {

constexpr float kTrackRim = 4;

/// A row of towers along the bottom, wide enough for any screen.
void skyline(Object& parent, Color color, float tallest, std::uint64_t seed, bool lit) {
    constexpr float kHalfWidth = 900;
    Object& row = group(parent, "Skyline", wholeScreen());
    Random random(seed);
    // A tower is 70 to 130 wide and starts 2 units inside the one before, so no gap shows. The
    // step is at least 68, so the loop ends.
    for (float left = -kHalfWidth; left < kHalfWidth;) {
        const Vec2 size{float(random.between(70, 130)), tallest * random.range(0.5f, 1)};
        ui::Image& tower = patch(row, "Tower", at(kBottom, {left + size.x / 2, 0}, size), color);
        if (random.chance(0.5f))
            patch(tower, "Roof", at(kTop, {0, 16}, {size.x * random.range(0.1f, 0.6f), 17}), color);
        for (int window = 0; lit && window < 6; ++window)
            if (random.chance(0.45f))
                patch(tower, "Window", gridCell(window, 3, {10, 14}, {10, 12}, 16), kGoldText.withAlpha(0.8f));
        left += size.x - 2;
    }
}

} // namespace

ui::Image& bar(Parent parent, std::string name, const Place& place, Tone tone, float fill) {
    const Color well = kInk.withAlpha(0.72f);
    ui::Image& track = shape(parent, name + "Track", place, {ui::kFullyRound, well, well, 2.5f, kInk});
    ui::Image& level = shape(track, std::move(name), stretch(kTrackRim), {ui::kFullyRound, tone.light, tone.main});
    // Only a place with a positive width and a greater height fills upwards: 40 by 200 does, 620
    // by 46 keeps the default direction.
    if (place.size.x > 0 && place.size.y > place.size.x) level.fillMode = ui::Fill::FromBottom;
    level.setFill(fill);
    return level;
}

ui::Image& statBar(Parent parent, std::string name, const Place& place, Tone tone, Icon which, std::string caption,
                   float fill) {
    // All sizes follow from the row's height, so the place must carry one. At height 40 the icon
    // runs from -12 to 50, the track starts at 28, and the level is inset by 22 to begin at 50.
    const float height = place.size.y, iconSide = height * 1.55f, iconLeft = -height * 0.3f, trackLeft = height * 0.7f;
    Object& row = group(parent, name + "Row", place);
    ui::Image& level = bar(row, std::move(name), stretch(trackLeft, 0, 0, 0), tone, fill);
    // The icon overhangs the track's left end; the level starts beside it, so that even its first step shows.
    level.object().get<ui::Rect>()->setPlace(stretch(iconLeft + iconSide - trackLeft, kTrackRim, kTrackRim, kTrackRim));
    icon(row, "Icon", at(kMidLeft, {iconLeft, 0}, Vec2(iconSide)), which);
    if (!caption.empty())
        label(row, "Caption", stretch(iconSide, 0, 12, 0), std::move(caption), std::max(height * 0.58f, 18.0f),
              kMidLeft);
    return level;
}

ui::Image& dial(Parent parent, std::string name, const Place& place, Tone tone, float fill) {
    // The ring is 7.5% of the width but never under 7: 200 gives 15, 80 gives 7. The track's line
    // is 4 wider, so a dark rim stays visible beside the level.
    const float width = std::max(place.size.x * 0.075f, 7.0f);
    ui::Image& track =
        shape(parent, name + "Track", place, {ui::kFullyRound, kClear, kClear, width + 4, kInk.withAlpha(0.7f)});
    ui::Image& level = shape(track, std::move(name), stretch(2), {ui::kFullyRound, kClear, kClear, width, tone.light});
    level.fillMode = ui::Fill::Dial;
    level.setFill(fill);
    return level;
}

SliderPanel sliderPanel(Parent parent, std::string name, std::string barName, std::string heading) {
    Object& root = hiddenGroup(parent, std::move(name));
    ui::Image& sky = backdrop(root, "Sky", kWhite);
    sky.shape = {0, rgb(0x3A2A9C), rgb(0xFFB070)};
    shape(root, "Sun", at(kBottom, {0, 150}, {440, 440}), {ui::kFullyRound, rgb(0xFFF0A0), rgb(0xFF9648)});
    skyline(root, rgb(0x8A4690), 360, 3, false);
    pulse(icon(root, "Monster", at(kBottom, {0, 196}, {380, 380}), Icon::Monster), 0.015f);
    skyline(root, rgb(0x241F58), 270, 8, true);

    ui::Text& title = label(root, "Heading", at(kBottom, {0, 112}, {600, 56}), std::move(heading), 44);
    ui::Image& level = bar(root, std::move(barName), at(kBottom, {0, 60}, {620, 46}), kGreenTone, 0);
    // The outline belongs to the track, which bar makes the level's direct parent.
    level.object().parent()->get<ui::Image>()->shape.outline = kSoftText;
    return {root, level, title};
}

ProgressPanel progressPanel(Parent parent, std::string name, std::string barName, std::string percentName,
                            std::string heading) {
    const SliderPanel panel = sliderPanel(parent, std::move(name), std::move(barName), std::move(heading));
    return {panel.root, panel.bar, progressPercent(panel.root, std::move(percentName)), panel.heading};
}

// Shares the offset 60 and the height 46 with the bar in sliderPanel, so the text lies on it; move
// the two together. The 0% matches the bar's empty start.
ui::Text& progressPercent(Parent parent, std::string name) {
    return label(parent, std::move(name), at(kBottom, {0, 60}, {200, 46}), "0%", 28);
}

} // namespace brontar::widgets
