/*
 * Shows one promoted icon when its object is enabled and, if switching is on, goes on to others.
 * `lineUp` starts two routines: one caches the next picture; the other waits, shows it if it has
 * come, and calls `switchToNext`, which draws another entry and lines that up. `is_childimage`
 * carries the outcome from the first to the second.
 */
#include "ADstuff/promotion/AdIcon_Shower.h"

#include "ADstuff/AdLog.h"
#include "ADstuff/promotion/PromotedPictures.h"

namespace brontar {
namespace {

constexpr float kSecondsBeforeChange = 2.5f;
constexpr float kSecondsAfterChange = 1;
constexpr float kClosedSeconds = 10;
constexpr int kMostDraws = 5;
constexpr int kMostSwitchesGivenUp = 2;

} // namespace

void AdIcon_Shower::onEnable() {
    bool offering = false;
    attempt([&] { offering = begin(); });
    if (!offering) object().setActive(false);
}

bool AdIcon_Shower::begin() {
    blank();
    if (AdIDs::Ads_Off) return false;
    if (!AdIDs::Check_AB) {
        AdiconSwitch = false;
        if (object().findChild("cross")) return false;
    }
    if (!AdIDs::is_ParsingDone || !AdIDs::checkAdIcon || AdIDs::Iconlist.empty()) return false;

    if (object().childCount() == 0) AdiconSwitch = false;
    const auto entry = chooseFrom(AdIDs::Iconlist, AdIDs::icon_firstload, AdIDs::icon_iterate);
    if (!entry) return true;
    show(*entry, AdIDs::icon_linkKey);
    if (AdiconSwitch) {
        adiconchild = object().child(0);
        lineUp(*entry);
        switchToNext();
    }
    return true;
}

void AdIcon_Shower::switchToNext() {
    if (!is_childimage) {
        // Compared before it grows: at 0 and 1 the switch is given up, at 2 the routines are
        // stopped and a new entry is drawn.
        if (loopturn++ < kMostSwitchesGivenUp) return;
        stopRoutines();
    }
    loopturn = 0;
    std::string next = tempChild_iconurl;
    // A list of one entry would repeat forever, so the draws are bounded and the fifth is taken
    // even if it is the same.
    for (int draws = 0; draws < kMostDraws && next == tempChild_iconurl; ++draws) next = dice_.pick(AdIDs::Iconlist);
    lineUp(next);
}

void AdIcon_Shower::lineUp(const std::string& entry) {
    tempChild_iconurl = entry;
    // `begin` can line up twice in a row; without this, two waits would run side by side.
    stop<&AdIcon_Shower::CallManageRoutine>();
    run<&AdIcon_Shower::ChildObj_LoadSave_Icon_Routine>();
    run<&AdIcon_Shower::CallManageRoutine>();
}

Routine AdIcon_Shower::ChildObj_LoadSave_Icon_Routine() {
    co_await promotion::cachePicture(world(), tempChild_iconurl, AdIDs::icon_linkKey, is_childimage);
    if (is_childimage) co_return;
    logInfo("icon not find");
    adiconchild->setActive(false);
}

Routine AdIcon_Shower::CallManageRoutine() {
    co_await waitRealSeconds(kSecondsBeforeChange);
    if (is_childimage) show(tempChild_iconurl, AdIDs::icon_linkKey);
    co_await waitRealSeconds(kSecondsAfterChange);
    switchToNext();
}

void AdIcon_Shower::on_Icon_Click() {
    logInfo("icon" + temp_addpackage);
    openStorePage();
}

void AdIcon_Shower::OnCrossbtn() {
    // Another call while it is hidden starts no second timer.
    if (!object().activeSelf()) return;
    object().setActive(false);
    callAfter<&AdIcon_Shower::On_nowObject>(kClosedSeconds);
}

} // namespace brontar
