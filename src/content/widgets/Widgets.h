// The game's widgets, ready dressed. Each takes its parent, its name and its place (ui/Rect.h: 1280 x 720, y up):
//     Object& hud = screen(scene, "Hud");
//     game.CashText = counter(hud, "CashText", at(kTopLeft, {20, -20}, {200, 56}), Icon::Coin, "0");
//     Window paused = window(hud, "PausePanel", "PAUSED", {560, 380});
//     button(paused.body, "Resume", centred({300, 84}), kGreenTone, Icon::Play, "RESUME", action<&Game::Resume>(game));
// Buttons are silent, except within a part of the screen marked by `clickWithin`.
#pragma once

#include "content/widgets/Icons.h"
#include "content/widgets/Theme.h"
#include "platform/ui/Ui.h"

namespace brontar::widgets {

using ui::at, ui::centred, ui::gridCell, ui::Place, ui::stretch, ui::wholeScreen;
using ui::kBottom, ui::kBottomLeft, ui::kBottomRight, ui::kCentre, ui::kMidLeft, ui::kMidRight;
using ui::kTop, ui::kTopLeft, ui::kTopRight;

/// An object, or any component of it.
struct Parent {
    Parent(Object& parent) : object(parent) {}
    Parent(Component& sibling) : object(sibling.object()) {}
    Object& object;
};

// Surfaces.

/// A canvas.
Object& screen(Scene& scene, std::string name, int sortOrder = kHudOrder);
Object& screen(Object& parent, std::string name, int sortOrder = kHudOrder);
/// Draws nothing: holds widgets that are placed or switched together.
Object& group(Parent parent, std::string name, const Place& place = {});
/// The same over the whole parent, but it starts switched off.
Object& hiddenGroup(Parent parent, std::string name);
/// Covers the whole screen and stops touches. Children that must keep to the safe area go beside it, not below it.
ui::Image& backdrop(Parent parent, std::string name = "Backdrop", Color color = kInk.withAlpha(0.7f));
/// A solid raised panel that stops touches.
Object& panel(Parent parent, std::string name, const Place& place);
/// A panel in a colour.
Object& card(Parent parent, std::string name, const Place& place, Tone tone);
/// Dark and see-through, and lets touches pass: behind read-outs in play, or as a row within a panel.
Object& plate(Parent parent, std::string name, const Place& place);
/// A plain rounded shape in one colour.
ui::Image& patch(Parent parent, std::string name, const Place& place, Color color, float radius = 0);
/// Any shape.
ui::Image& shape(Parent parent, std::string name, const Place& place, const ui::Shape& look);
/// A title on a banner with tails.
ui::Text& ribbon(Parent parent, std::string name, const Place& place, std::string title, Tone tone = kOrangeTone);

struct Window {
    /// Switch this on and off.
    Object& root;
    /// The panel. Its top 50 units lie under the ribbon.
    Object& body;
    ui::Text& title;
};
/// A modal window on a dimmed backdrop that pops up when shown. It starts switched OFF. At most 1200 x 620.
Window window(Parent parent, std::string name, std::string title, Vec2 size, Tone tone = kOrangeTone);
/// A cross on the window's corner, named "Close". With no actions it switches the window off.
ui::Button& closeButton(const Window& window, Actions onClick = {});
/// Gives the content of a scrolling list: put the items in that. A `contentSize` of 0 along an axis is the list's own.
Object& scrollList(Parent parent, std::string name, const Place& place, Vec2 contentSize);

// Words and pictures.

/// One line of outlined white lettering, which shrinks to fit.
ui::Text& label(Parent parent, std::string name, const Place& place, std::string text, float size = 30,
                Vec2 align = kCentre, Color color = kWhite);
/// The same, wrapped.
ui::Text& paragraph(Parent parent, std::string name, const Place& place, std::string text, float size = 26,
                    Vec2 align = kCentre);
ui::Image& icon(Parent parent, std::string name, const Place& place, Icon which);
ui::Image& picture(Parent parent, std::string name, const Place& place, ui::Sprite sprite, float radius = 0);
/// A pill with an icon and a value. The text takes the name; the pill is its parent.
ui::Text& counter(Parent parent, std::string name, const Place& place, Icon which, std::string text = "0");
/// A message on a pill that pops up when shown. It starts switched OFF; its text is the child "Message".
Object& toast(Parent parent, std::string name, std::string text, Icon which = Icon::Info,
              const Place& place = at(kTop, {0, -120}, {620, 72}));
/// A row of empty sockets. Gives the gold stars in them, which start switched OFF and pop up when shown.
std::vector<Ref<Object>> stars(Parent parent, std::string name, const Place& place, int count = 3);

// Controls.

/// Either the icon or the text may be left out. They are the children "Icon" and "Label".
ui::Button& button(Parent parent, std::string name, const Place& place, Tone tone, Icon which, std::string text,
                   Actions onClick = {});
/// The button's text, given a name of its own.
ui::Text& captionOf(ui::Button& key, std::string name);
/// With a caption under it, if one is given.
ui::Button& roundButton(Parent parent, std::string name, const Place& place, Tone tone, Icon which,
                        Actions onClick = {}, std::string caption = {});
/// A round button for play that acts as soon as it is touched, and makes no click wherever it is.
ui::Button& holdButton(Parent parent, std::string name, const Place& place, Tone tone, Icon which, Actions onDown,
                       Actions onUp = {});
/// Makes any widget, such as a card, a button.
ui::Button& makeButton(Object& widget, Actions onClick = {});
/// Each click of a button within the part, also of one made there later, ends with `playClick`, unless the button's
/// own actions have sounded the click already. Buttons anywhere else make no sound of their own.
void clickWithin(Object& part, std::function<void()> playClick);
/// From 0 to 1; vertical if the place is taller than it is wide. About 64 units across suits a thumb.
ui::Slider& slider(Parent parent, std::string name, const Place& place, Tone tone = kGreenTone, Icon grip = Icon::None);
ui::Stick& stick(Parent parent, std::string name = "Stick", const Place& place = at(kBottomLeft, {50, 40}, {220, 220}));
/// Covers its parent, stops its touches, and says what opens it in the child "Reason".
Object& lockCover(Parent parent, std::string name, std::string reason);

/// Actions that switch an object on and off.
Action show(Object& object);
Action hide(Object& object);

// Gauges. Each gives the image to `setFill`, which takes the name; the track is its parent.

/// Vertical if the place is taller than it is wide.
ui::Image& bar(Parent parent, std::string name, const Place& place, Tone tone, float fill = 1);
/// With an icon on its left end and, if given, a caption on it.
ui::Image& statBar(Parent parent, std::string name, const Place& place, Tone tone, Icon which, std::string caption = {},
                   float fill = 1);
/// A ring, to lay round a round button or a timer.
ui::Image& dial(Parent parent, std::string name, const Place& place, Tone tone, float fill = 1);

struct SliderPanel {
    /// Starts switched OFF.
    Object& root;
    ui::Image& bar;
    ui::Text& heading;
};
/// A full-screen loading picture with a bar, in either orientation.
SliderPanel sliderPanel(Parent parent, std::string name, std::string barName, std::string heading = "LOADING");

struct ProgressPanel {
    /// Starts switched OFF.
    Object& root;
    ui::Image& bar;
    ui::Text& percent;
    ui::Text& heading;
};
/// The same, with a percentage on the bar.
ProgressPanel progressPanel(Parent parent, std::string name, std::string barName, std::string percentName,
                            std::string heading = "LOADING");
/// A percentage that lies on such a panel's bar.
ui::Text& progressPercent(Parent parent, std::string name);

// Motion, in real time so that it goes on in a pause. Each owns its widget's scale or rotation, and gives it back.

/// Springs up whenever it is shown.
Object& popIn(Parent widget, float delaySeconds = 0);
/// Swells and shrinks: for the one obvious next step.
Object& pulse(Parent widget, float amount = 0.04f);
Object& spin(Parent widget, float degreesPerSecond);

} // namespace brontar::widgets
