/*
 * Builds the four mission screens and stores their root objects in the hub's fields, through which
 * other code can switch them. The buttons call the hub's methods directly. One caption component
 * serves all four: it looks up the current mode and the level that is due, and fills in whichever
 * widgets it was given. Thus the texts and icons set while building last only until the caption
 * first writes.
 */
#include "content/scenes/openworld/missions/MissionScreens.h"

#include "content/widgets/Widgets.h"
#include "openworld/missions/LevelManager.h"
#include "openworld/missions/MissionOffer.h"

namespace brontar::openworld {
namespace {

using namespace widgets;
using Hub = MainControllerOpenWorld;

/// Describes the level that is due in the current mode. Each of its widgets is optional.
class LevelCaption : public Component {
public:
    // Left empty where a screen has no such widget, and `write` then passes over it.
    Ref<ui::Image> picture;
    Ref<ui::Text> title, advice;
    /// It keeps the words that it was shown with.
    bool once = false;

    // Writes at once on being shown, so that no words from an earlier level appear first.
    void onEnable() override { write(); }
    void onFrame() override {
        // Writing again each frame lets an open screen follow a change of mode or level.
        if (!once) write();
    }

private:
    void write() const {
        // Needs the hub's instance and its level manager, both of which must be set before a
        // caption is first enabled.
        const LevelManager& manager = *Hub::instance->levelManager;
        const int mode = Hub::mode_num;
        const LevelsData& level = manager.levelDue(mode);
        if (picture) picture->sprite = sprite(mode == kRampMission ? Icon::Ramp : Icon::Parking);
        // The number comes from the count of completed levels, not from the level itself: with 2
        // completed it reads "Level 3". It moves on as soon as that count does.
        if (title) title->setText("Level " + toText(manager.completedCount(mode) + 1) + ": " + level.name);
        if (advice)
            advice->setText(mode == kRampMission ? "Take the jumps at speed. Bananas save your place."
                                                 : "Mind the cones, and park in the green bay.");
    }
};

/// It leaves the controls free, so that the player can also just drive on.
void addOffer(Handles& handles) {
    Hub& hub = handles.hub;
    Object& offer = panel(handles.windows, "MissionOffer", at(kTop, {0, -236}, {540, 260}));
    // `at` throws if the hub's list has no first entry, so the list must already have its size
    // here.
    hub.AdPanels.at(0) = offer;
    popIn(offer).setActive(false);
    auto& detail = offer.add<Mission_Detail>();
    detail.missionName = {"RAMP MISSION", "PARKING MISSION"};
    detail.missionText = ribbon(offer, "missionText", at(kTop, {0, 34}, {420, 72}), "");

    auto& caption = offer.add<LevelCaption>();
    caption.picture = icon(offer, "Picture", at(kTopLeft, {28, -50}, {92, 92}), Icon::Ramp);
    caption.title = label(offer, "Level", at(kTopLeft, {136, -48}, {360, 38}), "", 28, kMidLeft, kGoldText);
    caption.advice = paragraph(offer, "Advice", at(kTopLeft, {136, -86}, {380, 64}), "", kSmallestText, kMidLeft);
    // LATER and START only call the hub. Nothing in this function closes the offer.
    button(offer, "Decline", at(kBottomLeft, {24, 20}, {210, 80}), kSlateTone, Icon::Close, "LATER",
           action<&Hub::DeclineMission>(hub));
    pulse(button(offer, "Accept", at(kBottomRight, {-24, 20}, {240, 80}), kGreenTone, Icon::Play, "START",
                 action<&Hub::Start_Mission>(hub)));
}

/// Takes the loading picture away once a level is running. Before the first level the hub does that itself.
class HideWhenDriving : public Component {
public:
    // Starts afresh each time the picture is shown, so every level gets the full delay.
    void onEnable() override { secondsLeft_ = 1.5f; }
    void onFrame() override {
        // Time counts only while the driving display is switched on, which marks a running level.
        // Until then the picture stays up, however long that takes.
        if (Hub::instance->MissionAbort->activeSelf()) secondsLeft_ -= clock().delta();
        // Switching itself off also stops these frame calls, until the next showing sets the time
        // again.
        if (secondsLeft_ <= 0) object().setActive(false);
    }

private:
    float secondsLeft_ = 0;
};

void addLoadingPicture(Handles& handles) {
    Object& cover = hiddenGroup(handles.curtains, "LoadingAssets2");
    handles.hub.LoadingAssets2 = cover;
    // Sits on the cover itself, since it switches off the object that it belongs to.
    cover.add<HideWhenDriving>();
    backdrop(cover, "Cover", kWhite).shape = {.top = kBlueTone.light, .bottom = kBlueTone.dark};
    auto& caption = cover.add<LevelCaption>();
    ribbon(cover, "Heading", centred({460, 84}, {0, 200}), "GET READY!");
    caption.picture = icon(cover, "Picture", centred({180, 180}, {0, 40}), Icon::Ramp);
    pulse(*caption.picture, 0.08f);
    caption.title = label(cover, "Level", centred({800, 60}, {0, -100}), "", 48, kCentre, kGoldText);
    caption.advice = label(cover, "Advice", centred({860, 44}, {0, -164}), "", 28);
}

void addDrivingDisplay(Handles& handles) {
    Hub& hub = handles.hub;
    Object& display = hiddenGroup(handles.hud, "MissionAbort");
    // More than a display: `HideWhenDriving` reads this object's active state, and `addArrow`
    // hangs the switch for the guide arrow on it. Whatever turns it on or off affects both.
    hub.MissionAbort = display;
    roundButton(display, "Abort", at(kTopRight, {-18, -106}, {76, 76}), kRedTone, Icon::Exit,
                action<&Hub::Abort_Mission>(hub), "QUIT");
    // Below the minimap, which a resume brings back.
    Object& box = plate(display, "Mission", at(kTopLeft, {20, -206}, {182, 140}));
    // This caption has no advice and keeps following the level while the car is driven.
    auto& caption = box.add<LevelCaption>();
    caption.picture = icon(box, "Picture", at(kTop, {0, -8}, {60, 60}), Icon::Ramp);
    caption.title = paragraph(box, "MissionLevel", at(kTop, {0, -68}, {174, 62}), "", kSmallestText);
}

void addCompletePanel(Handles& handles) {
    constexpr float kAboveBottom = 34;
    Hub& hub = handles.hub;
    const Window done = window(handles.windows, "CompletePanel", "LEVEL COMPLETE!", {640, 420}, kGreenTone);
    hub.CompletePanel = done.root;
    // The trophy stands in a glow between two stars, which fill the top of the panel.
    Object& glory = group(done.body, "Glory", at(kTop, {0, -34}, {190, 190}));
    shape(glory, "Glow", stretch(),
          {.radius = ui::kFullyRound, .top = kBlueTone.light.withAlpha(0.5f), .bottom = kBlueTone.light.withAlpha(0)});
    popIn(icon(glory, "Trophy", stretch(24), Icon::Trophy), 0.15f);
    for (const float side : {-1.0f, 1.0f})
        popIn(icon(glory, "Star", centred({64, 64}, {side * 150, -20}), Icon::Star), 0.3f);
    // On the panel's root, so that showing the panel is what writes the caption.
    auto& caption = done.root.add<LevelCaption>();
    // Holds on to the name of the level that was due when the panel appeared. Otherwise the title
    // would jump to the next level, under the heading "LEVEL COMPLETE!", once the completed count
    // goes up.
    caption.once = true;
    caption.title = label(done.body, "CompletedLevel", at(kTop, {0, -224}, {560, 48}), "", 34, kCentre, kGoldText);
    pulse(button(done.body, "Next", at(kBottom, {0, kAboveBottom}, {300, 88}), kGreenTone, Icon::Next, "NEXT LEVEL",
                 action<&Hub::Btn_Next>(hub)));
    roundButton(done.body, "Home", at(kBottomLeft, {44, kAboveBottom}, {88, 88}), kRedTone, Icon::Home,
                action<&Hub::Btn_Main>(hub));
    roundButton(done.body, "Restart", at(kBottomRight, {-44, kAboveBottom}, {88, 88}), kBlueTone, Icon::Restart,
                action<&Hub::Btn_Restart>(hub));
}

} // namespace

// Must run before `addArrow`, which uses the hub's `MissionAbort` as set here.
void addMissionScreens(Handles& handles) {
    addOffer(handles);
    addLoadingPicture(handles);
    addDrivingDisplay(handles);
    addCompletePanel(handles);
}

} // namespace brontar::openworld
