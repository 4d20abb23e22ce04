// The windows where coins come and go: upgrades, daily rewards, and the notice that coins are short.
#include "content/scenes/map/MapWindows.h"

#include "maplevels/ui/DailyRewardsController.h"
#include "maplevels/ui/UIDailyRewards.h"
#include "maplevels/ui/UIUpgradeScreens.h"
#include "platform/scene/Scenes.h"

namespace brontar::maplevels {
namespace {

// What differs between the upgrade cards. The two values may be left out, as for health, and are
// then 0.
struct UpgradeCard {
    const char* title;
    Tone tone;
    Icon picture;
    const char* unit;
    int valueStart = 0, valueMax = 0;
};

template <class Widget>
void addUpgrade(Object& container, UIMapScreens& map, const UpgradeCard& look) {
    // The cards already in the container give the column, so the first call gets 0 and the next 1.
    // Nothing but cards may be put there. Three of them with their gaps take 3 * 290 + 2 * 20 =
    // 910 of the window's 980.
    Object& body = card(container, look.title, gridCell(container.childCount(), 3, {290, 430}, {20, 0}, 68), look.tone);
    // Held as the base class, so that one body of code links every kind of upgrade.
    UIBuyUpgradeWidgets& widget = body.add<Widget>();
    widget.uiMapScreen = map;
    widget.valueDesc = look.unit;
    widget.valueStart = look.valueStart;
    widget.valueMax = look.valueMax;
    label(body, "Name", at(kTop, {0, -16}, {250, 46}), look.title, 36);
    icon(body, "Picture", at(kTop, {0, -64}, {120, 120}), look.picture);
    widget.valueText = label(body, "valueText", at(kTop, {0, -190}, {250, 50}), "", 42);
    widget.progressImage = bar(body, "progressImage", at(kTop, {0, -250}, {236, 38}), kYellowTone, 0);
    // In the same place as the bar and made after it, so that the level is read on top of the
    // progress.
    widget.levelText = label(body, "levelText", at(kTop, {0, -250}, {236, 38}), "", 24);
    // The buy button is made later over the same spot. It hides this word while there is something
    // to buy, and uncovers it when it goes.
    label(body, "Max", at(kBottom, {0, 26}, {200, 66}), "MAX", 44, kCentre, kGoldText);
    widget.buyButton = button(body, "buyButton", at(kBottom, {0, 22}, {236, 76}), kGreenTone, Icon::Radiation, "0",
                              action<&UIBuyUpgradeWidgets::OnBuyPressed>(widget));
    widget.priceText = captionOf(*widget.buyButton, "priceText");
    // Under the button's object, so that it goes when there is nothing more to buy.
    widget.valueAddText =
        label(*widget.buyButton, "valueAddText", at(kTop, {0, 38}, {236, 34}), "", 26, kCentre, kGoodText);
}

void addDay(Object& container, int day) {
    // Days count from zero, so with seven rewards day 6 is the last. It alone gets the purple card
    // and the chest.
    const bool last = day + 1 == std::ssize(UIDailyRewards::dailyRewards);
    Object& cell = group(container, "Day" + toText(day + 1), gridCell(day, 7, {134, 220}, {10, 0}, 76));
    auto& widget = cell.add<UIDailyRewardsWidgets>();
    widget.day = day;
    widget.colorTaken = kSoftText;
    widget.colorCurrent = kGoldText;
    widget.colorNext = kWhite;
    // Both faces of the cell are built, one over the other, and the widget is given each of them
    // to choose between. The same goes for the tick further down.
    widget.frame_in = card(cell, "frame_in", stretch(), last ? kPurpleTone : kSlateTone);
    widget.frame_ac = card(cell, "frame_ac", stretch(-5), kOrangeTone);
    widget.dayText = label(cell, "dayText", at(kTop, {0, -16}, {116, 40}), "", 28);
    icon(cell, "Picture", centred({84, 84}, {0, 4}), last ? Icon::Chest : Icon::Radiation);
    widget.valueText = label(cell, "valueText", at(kBottom, {0, 18}, {116, 46}), "", 36);
    ui::Image& tick = icon(cell, "checkMark", at(kBottom, {0, 12}, {60, 60}), Icon::Tick);
    tick.color = kGoodText;
    widget.checkMark = tick.object();
}

} // namespace

// Add this window before the others that sell something, for they copy the map's link to it while
// they are being built.
void addNoCoinsWindow(Object& canvas, UIMapScreens& map) {
    const Window frame = window(canvas, "windowNoCoins", "NOT ENOUGH", kNoticeSize, kRedTone);
    // The link is set before the notice is filled, because the action of its button is made from
    // it.
    map.windowNoCoins = frame.root.add<UIWindowNoCoinss>();
    fillNotice(frame, Icon::Radiation, "You need more rads. Smash some buildings and come back!").onClick =
        closing(*map.windowNoCoins);
}

void addUpgradeWindow(Object& canvas, UIMapScreens& map) {
    const Window frame = window(canvas, "windowUpgrade", "UPGRADES", {980, 530});
    auto& upgrades = frame.root.add<UIUpgradeScreens>();
    map.windowUpgrade = upgrades;
    Object& container = group(frame.body, "upgradeContainer");
    upgrades.upgradeContainer = container;
    // The calls run from left to right on the screen. The type picks the upgrade's own rules, and
    // the braces give its looks, unit and range.
    addUpgrade<UpgradeHps>(container, map, {"HEALTH", kRedTone, Icon::Heart, "HP"});
    addUpgrade<UpgradesSpeed>(container, map, {"SPEED", kTealTone, Icon::Speed, "km/h", 90, 125});
    addUpgrade<UpgradeMagnets>(container, map, {"MAGNET", kPurpleTone, Icon::Magnet, "m", 20, 45});
    closeButton(frame, closing(upgrades));
}

UIDailyRewards& addDailyWindow(Object& canvas, UIMapScreens& map) {
    const Window frame = window(canvas, "windowDaily", "DAILY REWARD", {1060, 450}, kPurpleTone);
    auto& daily = frame.root.add<UIDailyRewards>();
    daily._uiMapScreen = map;
    daily.rewardsContainer = group(frame.body, "rewardsContainer");
    // The cells follow the table of rewards, but the row is laid out for seven: 7 * 134 + 6 * 10 =
    // 998 of the window's 1060.
    for (int day = 0; day < std::ssize(UIDailyRewards::dailyRewards); ++day) addDay(*daily.rewardsContainer, day);
    button(frame.body, "Collect", at(kBottom, {0, 36}, {320, 86}), kGreenTone, Icon::Gift, "COLLECT",
           action<&UIDailyRewards::OnCollectPressed>(daily));

    // The countdown has an object of its own in the scene, outside the window, so that closing the
    // window does not switch it off as well.
    auto& controller = canvas.scene().create("DailyRewards").add<DailyRewardsController>();
    controller._uiMapScreen = map;
    // Made after the collect button and larger on every side, so that it covers it whole: from 26
    // to 132 above the bottom, where the button goes from 36 to 122.
    Object& lock = card(frame.body, "lockImage", at(kBottom, {0, 26}, {420, 106}), kSlateTone);
    icon(lock, "Clock", at(kMidLeft, {22, 0}, {64, 64}), Icon::Clock);
    label(lock, "Next", at(kMidLeft, {96, 0}, {190, 44}), "Next one in", 28);
    controller.cooldownText = paragraph(lock, "cooldownText", at(kMidRight, {-20, 0}, {110, 80}), "", 30);
    controller.cooldownText->color = kGoldText;
    controller.lockImage = lock;
    closeButton(frame, closing(daily));
    // Given back so that the caller can link it further, as the map itself is not given it here.
    return daily;
}

} // namespace brontar::maplevels
