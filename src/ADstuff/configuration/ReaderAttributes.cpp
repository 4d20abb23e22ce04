// What each attribute of a document sets. An absent switch keeps its setting; any other goes back to its default.
#include "ADstuff/AdIDs.h"
#include "ADstuff/AppSettings.h"
#include "ADstuff/configuration/ReaderXMLController.h"
#include "ADstuff/promotion/PromotedPictures.h"
#include "platform/services/Device.h"

#include <span>

namespace brontar {
namespace {

/// The direct network's public test units. As a device list the first matches no model.
constexpr const char* kTestUnit = "ca-app-pub-3940256099942544/3419835294";
constexpr const char* kTestAppOpenUnit = "ca-app-pub-3940256099942544/9257395921";

// Finds the letter anywhere in the value, whatever its case. `lowerLetter` must itself be lower
// case, since only the value is converted.
bool hasLetter(const std::string& value, char lowerLetter) {
    return lowerCase(value).find(lowerLetter) != std::string::npos;
}

// "True" or "t" turns the setting on; "false", "1" or an empty value has no t and turns it off.
void onIfT(const XmlElement& element, const char* name, bool& setting) {
    if (const auto value = element.attribute(name)) setting = hasLetter(*value, 't');
}

// The opposite leaning to `onIfT`: only an f turns the setting off. "False" and "off" do, while
// "0", "no" and an empty value leave it on.
void offIfF(const XmlElement& element, const char* name, bool& setting) {
    if (const auto value = element.attribute(name)) setting = !hasLetter(*value, 'f');
}

// The fallback stands in for an absent attribute only. One that is present but empty gives an
// empty string.
std::string text(const XmlElement& element, const std::string& name, const std::string& fallback = {}) {
    return element.attribute(name).value_or(fallback);
}

// An absent attribute gives the fallback, by way of text and back. One that is present but not a
// number gives 0, not the fallback: `Tm_OpnAd` left out is 150, but "abc" is 0.
int number(const XmlElement& element, const char* name, int fallback) {
    return parseInt(text(element, name, toText(fallback))).value_or(0);
}

/// From the attributes named `prefix` and A, B, C and so on.
void readEntries(const XmlElement& element, const std::string& prefix, std::span<std::string> entries) {
    // The size of the span sets how many letters are read: six entries with "FULAd" read FULAdA to
    // FULAdF. An absent one becomes empty, so nothing is left over from the stage before.
    for (char letter = 'A'; std::string & entry : entries) entry = text(element, prefix + letter++);
}

void readDeviceLists(const XmlElement& element) {
    AdIDs::AdbDv = text(element, "AdbDv_NM", kTestUnit);
    AdIDs::AdPrDv = text(element, "AdPrDv_NM", kTestUnit);
    AdIDs::AdQtDv = text(element, "ApQtDv_NM", kTestUnit);
}

} // namespace

// Applies the document according to `type_xml`, which must already name the stage it belongs to.
// Only direct children called ADDIDs count. `local` and `Global` set everything but the device
// lists, `Acount` sets the promotion alone, and `ANR` the device lists alone.
void ReaderXMLController::getAdValues(const XmlElement& xmlObj) {
    for (const XmlElement& element : xmlObj.children) {
        if (element.name != "ADDIDs") continue;
        // The return also ends the loop, so only the first ADDIDs element of an `ANR` document is
        // read. In the other stages a later element is applied over an earlier one.
        if (type_xml == XMLType::ANR) return readDeviceLists(element);
        if (type_xml != XMLType::Acount) {
            readSwitches(element);
            readValues(element);
        }
        readPromotion(element);
    }
}

void ReaderXMLController::readSwitches(const XmlElement& element) {
    // Only the `Global` document can turn this on. In the `local` one the attribute turns it off
    // whatever its value.
    if (const auto value = element.attribute("CheckAdmb"))
        checkAdmob = type_xml == XMLType::Global && hasLetter(*value, 't');
    onIfT(element, "CheckFull_Exit", AdIDs::checkFull_Exit);
    onIfT(element, "CheckFull_Pause", AdIDs::checkFull_Pause);
    onIfT(element, "CheckFull_LevelMain", AdIDs::checkFull_LevelMain);
    onIfT(element, "CheckFull_GP", AdIDs::checkFull_GP);
    onIfT(element, "CheckFull_SFail", AdIDs::checkFull_SuccessFail);
    offIfF(element, "CheckBanner", AdIDs::checkbanner);
    offIfF(element, "CheckBanner1", AdIDs::checkbanner1);
    offIfF(element, "CheckB_Banner", AdIDs::checkbig_banner);
    onIfT(element, "CheckTwo_Banner", AdIDs::checkinter_connect);
    offIfF(element, "CheckBannerST", AdIDs::checkbanner_st);
    offIfF(element, "CheckOpnAd", AdIDs::checkopen_ad);
    offIfF(element, "Admb_Only", AdIDs::AdmbOnlyNew);
    offIfF(element, "AdbDvLgs", AdIDs::AdbDvLogs);
}

// Nothing here keeps its earlier value. A `Global` document that leaves out MaxBan_ID puts the
// test unit over the one the `local` document gave, so each document has to carry the full set.
void ReaderXMLController::readValues(const XmlElement& element) {
    AdIDs::InterstitialAdUnitId = text(element, "MaxInster_ID", kTestUnit);
    AdIDs::RewardedAdUnitId = text(element, "MaxVideo_ID", kTestUnit);
    AdIDs::BannerAdUnitId = text(element, "MaxBan_ID", kTestUnit);
    AdIDs::Admobbanner1 = text(element, "AdmbBan1_ID", kTestUnit);
    AdIDs::Admobbanner21 = text(element, "AdmbBan21_ID", kTestUnit);
    AdIDs::AdmobRec1 = text(element, "AdmobRec1_ID", kTestUnit);
    AdIDs::AdmobInt = text(element, "AdmobInt_ID", kTestUnit);
    AdIDs::AdmobVd = text(element, "AdmobVd_ID", kTestUnit);
    AdIDs::MRecAdUnitId = text(element, "MaxRec_ID", kTestUnit);
    AdIDs::AppOpenAdUnitId = text(element, "MaxApOpn_ID", kTestAppOpenUnit);
    AdIDs::AppOpen1 = text(element, "AppOpen1_ID", kTestAppOpenUnit);
    AdIDs::ApplovinKey = text(element, "ApplovinKey_ID", use<AppSettings>().mediation_key);

    AdIDs::Time_OpnAd = number(element, "Tm_OpnAd", 150);
    AdIDs::Num_OpnAd = number(element, "Nm_OpnAd", 4);
    AdIDs::Time_IntAd = number(element, "Tm_IntAd", 15);

    // The `Acount` and `ANR` stages do not come through here, so the addresses read from the
    // `local` document hold until the `Global` one is applied.
    Game_UR = text(element, "GO_UR");
    Account_UR = text(element, "AO_UR");
    ANRlink_UR = text(element, "ANR_UR");
    AdIDs::Account_Name = text(element, "AO_N");
}

// The entries are stored first because `add_icon_inList` builds its lists from them. They are
// replaced even when the document has no CheckAdIcon.
void ReaderXMLController::readPromotion(const XmlElement& element) {
    readEntries(element, "FULAd", Fullscreen_Ad);
    readEntries(element, "Pakge", ICON_Ad);

    const auto wish = element.attribute("CheckAdIcon");
    if (!wish) return;
    // The `local` document can only turn the icons off, even with "true". After it, a t turns them
    // on in either stage that gets here, while an n counts only in `Global`; "no" in an `Acount`
    // document changes nothing.
    if (type_xml == XMLType::local) {
        AdIDs::checkAdIcon = false;
    } else if (hasLetter(*wish, 't')) {
        AdIDs::checkAdIcon = true;
        add_icon_inList();
    } else if (type_xml == XMLType::Global && hasLetter(*wish, 'n')) {
        AdIDs::Iconlist.clear();
        AdIDs::checkAdIcon = false;
    }
}

// Rebuilds both lists from the current entries, so calling it again adds no duplicates. An entry
// is kept whole, not cut to its package name, and only if a package can be read from it and that
// app is not on the device.
void ReaderXMLController::add_icon_inList() {
    const auto worthShowing = [this](std::span<const std::string> entries) {
        std::vector<std::string> list;
        for (const std::string& entry : entries)
            if (const auto package = Get_package(entry, "."); package && !isapppresent(*package)) list.push_back(entry);
        return list;
    };
    AdIDs::Iconlist = worthShowing(ICON_Ad);
    AdIDs::FullInst_list = worthShowing(Fullscreen_Ad);
}

std::optional<std::string> ReaderXMLController::Get_package(const std::string& getstring, const std::string& endkey) {
    return promotion::packageOf(getstring, endkey);
}

bool ReaderXMLController::isapppresent(const std::string& app_packagename) const {
    return use<Device>().hasApp(app_packagename);
}

} // namespace brontar
