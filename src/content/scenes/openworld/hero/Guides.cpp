/*
 * Puts together the town map and the guides that point to things in it. One map object serves as
 * both the small corner view and the full one, and its resized event keeps the dimmer, the close
 * button and the picture's opacity in step with its size. Markers and waypoints are components on
 * the objects they point to. The hero has to exist first, since the map takes its target from the
 * hub and adds itself to a list that the hero's controls fill.
 */
#include "content/scenes/openworld/hero/Guides.h"

#include "content/scenes/openworld/Layout.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/hub/MinimapPlayerPath.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Line.h"

namespace brontar::openworld {
namespace {

using namespace widgets;

constexpr float kSmallMapAlpha = 230 / 255.0f;
constexpr float kIconSize = 26, kDotSize = 13;

TexturePtr paintArrow() {
    const std::vector<Vec2> outline{{32, 9}, {51, 54}, {32, 43}, {13, 54}};
    // The ink goes down first and the gold over it; the other order would bury the gold.
    return Bitmap(64, 64).polygon(outline, kInk, 6).polygon(outline, kGoldText, 1).toTexture();
}

// The array has a fixed size, so a place added without a sign still compiles and gets the icon
// whose value is zero.
void addPlaceMarkers(Scene& scene) {
    // In the order of `layout::Place`.
    constexpr std::array<Icon, layout::kPlaceCount> kSigns{
        Icon::Star, Icon::Flag, Icon::Home, Icon::Police, Icon::Plane, Icon::Cart, Icon::Tank, Icon::Crane, Icon::Fuel};
    Object& signs = scene.create("PlaceMarkers");
    for (int place = 0; place < layout::kPlaceCount; ++place)
        addMapMarker(signs.create("Marker", layout::arrival(layout::Place(place)).position),
                     kSigns.at(std::size_t(place)))
            .staysInView = false;
}

// The line starts disabled and is shared: the path component holds it and the map receives it as
// its trail.
Line& addTrail(Handles& handles) {
    Object& trail = handles.scene.create("MinimapTrail", layout::dropZone()).setLayer(layers::kMapOnly);
    auto& path = trail.add<MinimapPlayerPath>();
    path.player = handles.hub.TrafficMid;
    path.line = trail.add<Line>();
    path.line->setEnabled(false);
    return *path.line;
}

} // namespace

void addMinimap(Handles& handles, TexturePtr texture) {
    MainControllerOpenWorld& hub = handles.hub;
    hub.Map = screen(handles.scene, "Map", kHudOrder + 2);
    Object& shown = hiddenGroup(*hub.Map, "Shown");
    // Appended, whereas addHeroControls assigns the whole list. Run before it, this entry would be
    // lost.
    hub.UiDuringFly.emplace_back(shown);
    Object& dimmer = backdrop(shown).object();
    dimmer.setActive(false);

    // Used for the frame and again as smallPlace, so the map shrinks back to exactly where it
    // began.
    const Place corner = at(kTopLeft, {20, -20}, {170, 170});
    Object& frame = group(shown, "Minimap", corner);
    Object& view = group(frame, "Window", stretch(4));
    // The picture can be larger than the window, and clipping cuts it off at the edge.
    view.get<ui::Rect>()->clips = true;
    auto& map = view.add<kit::Minimap>();
    kit::Minimap::instance = map;
    map.frame = frame.get<ui::Rect>();
    map.smallPlace = corner;
    map.fullPlace = centred({660, 660});
    // The full side of the town, hence twice the half size.
    map.worldSize = 2 * layout::kHalfSize;
    map.smallSpan = 130;
    map.target = hub.OnFootPlayer;
    map.trail = addTrail(handles);
    map.picture = hub.minimap = group(view, "minimap", centred({1, 1})).add<ui::RawImage>();
    map.picture->texture = std::move(texture);
    map.picture->color.a = kSmallMapAlpha;
    map.marks = group(view, "Marks");
    map.arrow = picture(view, "Arrow", centred({28, 28}), paintArrow()).object();

    shape(frame, "Edge", stretch(-2),
          {.radius = 16, .top = kClear, .bottom = kClear, .outlineWidth = 9, .outline = kInk});
    shape(frame, "Rim", stretch(1),
          {.radius = 13, .top = kClear, .bottom = kClear, .outlineWidth = 4, .outline = kWhite});
    const Action toggle = action<&kit::Minimap::toggleSize>(map);
    makeButton(frame, toggle);
    makeButton(dimmer, toggle);
    Object& close =
        roundButton(frame, "CloseMap", at(kTopRight, {84, 0}, Vec2(kSmallestControl)), kRedTone, Icon::Close, toggle)
            .object();
    close.setActive(false);
    // The references stay valid after this function returns because they name scene objects and
    // the hub, not locals. Opacity goes from about 0.9 to 1 and back.
    map.resized.subscribe(map, [&hub, &dimmer, &close](bool full) {
        hub.minimap->color.a = full ? 1 : kSmallMapAlpha;
        dimmer.setActive(full);
        close.setActive(full);
    });
    addPlaceMarkers(handles.scene);
}

// The icon decides the rest: with one, the marker is 26 in size and stays in view; with none, it
// is 13 and does not. A caller may overrule this through the returned marker, as addPlaceMarkers
// does.
kit::MapMarker& addMapMarker(Object& object, Icon which, Color color) {
    auto& marker = object.add<kit::MapMarker>();
    marker.sprite = sprite(which);
    marker.color = color;
    marker.staysInView = which != Icon::None;
    marker.size = which == Icon::None ? kDotSize : kIconSize;
    return marker;
}

// The map marker keeps the default white; the tone colours only the indicator. That hangs under
// roamingHud, so it cannot show while that group is off.
kit::Waypoint& addWaypoint(Handles& handles, Object& object, Icon which, Tone tone) {
    addMapMarker(object, which);
    Object& indicator = group(handles.roamingHud, "Waypoint", centred({52, 52}));
    indicator.setActive(false);
    auto& waypoint = object.add<kit::Waypoint>();
    waypoint.indicator = indicator;
    // Twice the badge's size around the same centre, so turning it carries the tip round the
    // badge.
    waypoint.pointer = group(indicator, "Pointer", centred({104, 104}));
    icon(*waypoint.pointer, "Tip", at(kTop, {0, 0}, {28, 28}), Icon::Up).color = tone.light;
    shape(indicator, "Badge", stretch(),
          {.radius = ui::kFullyRound, .top = tone.light, .bottom = tone.main, .outlineWidth = 3, .outline = kInk});
    icon(indicator, "Icon", stretch(9), which);
    waypoint.distanceText =
        label(indicator, "Distance", at(kBottom, {0, -kSmallestText - 4}, {110, kSmallestText + 6}), "", kSmallestText);
    return waypoint;
}

} // namespace brontar::openworld
