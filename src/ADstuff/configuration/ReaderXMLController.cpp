// The chain of stages.
#include "ADstuff/configuration/ReaderXMLController.h"

#include "ADstuff/AdLog.h"
#include "ADstuff/StartImagecontroller.h"
#include "ADstuff/promotion/PromotedPictures.h"
#include "platform/Platform.h"
#include "platform/services/Device.h"
#include "platform/services/Web.h"
#include "platform/storage/SafeFile.h"
#include "platform/storage/StringCipher.h"

namespace brontar {

void ReaderXMLController::onWake() {
    // Set on waking, so that `FirebaseHandler` can find the reader when the remote flag arrives.
    instance = this;
    object().keepAcrossScenes();
}

void ReaderXMLController::onStart() {
    AdIDs::icon_linkKey = promotion::kIconKey;
    AdIDs::fullinters_linkKey = promotion::kFullScreenKey;
    const auto xmlpath = use<Folders>().assets / "Data.xml";
    if (const auto cipherText = readFile(xmlpath)) return readStage(*cipherText);
    logError("filenotfound");
    giveUp();
}

void ReaderXMLController::start_adscallerobj() {
    // Both the end of the `local` stage and `giveUp` come here, and a later failure may follow an
    // earlier success. The exchange lets only the first call create the object.
    if (!std::exchange(is_Available_adscallerobj, true)) world().spawn(AdsCaller);
}

Routine ReaderXMLController::download(std::string address) {
    // With no address nothing is requested, the stage does not move on and the reader stays in
    // place.
    if (address.empty()) co_return logInfo("xml path is null");
    const auto answer = use<Web>().get(address);
    downloading_ = true;
    while (!answer->done) co_await waitFrame();
    downloading_ = false;

    if (answer->error.empty()) co_return readStage(answer->body);
    logError("filenotfound");
    logWarning("The ad configuration could not be downloaded: " + answer->error);
    giveUp();
}

void ReaderXMLController::readStage(const std::string& cipherText) {
    // Deciphering, parsing and the step to the next stage all run inside `attempt`, so a throw
    // from any of them ends in `giveUp`. Settings applied before the throw remain.
    if (!attempt([&] { Parsing_Xml(StringCipher::Decrypt(cipherText, encryption_password)); })) giveUp();
}

void ReaderXMLController::giveUp() {
    start_adscallerobj();
    object().destroy();
}

void ReaderXMLController::Parsing_Xml(const std::string& xmldata) {
    getAdValues(parseXml(xmldata));
    parsing_done();
}

void ReaderXMLController::parsing_done() {
    // Checked after each stage. Offline, the settings just read still apply, but no further
    // document is asked for and the reader removes itself.
    if (!isNetConnected()) {
        AdIDs::is_ParsingDone = false;
        return giveUp();
    }
    switch (type_xml) {
    case XMLType::local:
        // The chain pauses here until `DownloadACCXML` is called. The stage is moved on first, so
        // that the download is read as an `Acount` document.
        type_xml = XMLType::Acount;
        logInfo("localcomplete");
        return start_adscallerobj();
    case XMLType::Acount:
        logInfo("Accountcomplete");
        // With no `ANR` address that stage is skipped, and the download below takes `Game_UR` at
        // once.
        type_xml = ANRlink_UR.empty() ? XMLType::Global : XMLType::ANR;
        break;
    case XMLType::ANR:
        logInfo("ANRcomplete");
        type_xml = XMLType::Global;
        break;
    case XMLType::Global: return completeChain();
    }
    run(download(type_xml == XMLType::ANR ? ANRlink_UR : Game_UR));
}

void ReaderXMLController::completeChain() {
    AdIDs::is_ParsingDone = true;
    // The splash may have given way to another scene by now, so both the object and its component
    // are checked.
    if (const auto tagged = world().findByTag(StartImagecontroller::kTag))
        if (const auto splash = tagged->get<StartImagecontroller>()) splash->On_NativeBanRun();
    if (AdIDs::checkAdIcon) {
        logInfo("adiconloader");
        world().spawn(AdIcon_Loader);
    }
    object().destroy();
}

bool ReaderXMLController::isNetConnected() const { return use<Device>().online(); }

} // namespace brontar
