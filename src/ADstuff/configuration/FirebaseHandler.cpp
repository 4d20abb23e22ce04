/*
 * Brings the analytics service up and then reads one remote flag, each step started by the answer
 * to the one before. The dependency check leads to data collection and the default values, then
 * after a short delay to a fetch, then to activation, and only then is the flag copied to `AdIDs`.
 * Every answer comes through `whileAlive`, so one that arrives after this component has gone does
 * nothing. If the flag is on and the configuration reader still exists, the reader starts its
 * downloaded stages.
 */
#include "ADstuff/configuration/FirebaseHandler.h"

#include "ADstuff/AdIDs.h"
#include "ADstuff/WhileAlive.h"
#include "ADstuff/configuration/ReaderXMLController.h"

namespace brontar {
namespace {

constexpr const char* kDownloadFlag = "Check_XML";
/// Scaled, so that the fetch waits for the player's consent.
constexpr float kFetchDelaySeconds = 1;

} // namespace

void FirebaseHandler::onStart() {
    use<Analytics>().checkDependencies(
        whileAlive(*this, [this](const std::string& status) { onDependenciesChecked(status); }));
}

void FirebaseHandler::onDependenciesChecked(const std::string& status) {
    dependencyStatus = status;
    // Any other status ends the sequence: `firebaseInitialized` stays false and nothing is
    // fetched.
    if (status != Analytics::kAvailable) return logError("Could not resolve all Firebase dependencies: " + status);

    logInfo("Enabling data collection.");
    use<Analytics>().setCollecting(true);
    const auto defaultsSet = [this] {
        logInfo("RemoteConfig configured and ready!");
        callAfter<&FirebaseHandler::FetchData>(kFetchDelaySeconds);
    };
    use<RemoteValues>().setDefaults({{kDownloadFlag, false}}, whileAlive(*this, defaultsSet));
    firebaseInitialized = true;
    AdIDs::Check_Firebase = true;
}

void FirebaseHandler::FetchData() {
    logInfo("Fetching data...");
    // Zero seconds is the greatest age allowed for cached values, so an earlier fetch is never
    // reused.
    use<RemoteValues>().fetch(std::chrono::seconds(0),
                              whileAlive(*this, [this](const RemoteValues::Fetch& fetch) { onFetched(fetch); }));
}

void FirebaseHandler::onFetched(const RemoteValues::Fetch& fetch) {
    using enum RemoteValues::Fetch::Outcome;
    if (fetch.outcome == Canceled) return logInfo("Fetch canceled.");
    const bool failed = fetch.outcome == Failed || fetch.outcome == Throttled;
    logInfo(failed ? "Fetch encountered an error." : "Fetch completed successfully!");

    // Only a successful fetch goes on to activation; the other outcomes are logged and leave
    // `AdIDs::Check_XML` as it was.
    if (fetch.outcome == Throttled) logInfo("Fetch throttled until " + dateText(fetch.time));
    else if (fetch.outcome == Failed) logInfo("Fetch failed for unknown reason");
    else if (fetch.outcome == Pending) logInfo("Latest Fetch call still pending.");
    else use<RemoteValues>().activate(whileAlive(*this, [this, time = fetch.time] { onActivated(time); }));
}

void FirebaseHandler::onActivated(Date fetchTime) {
    logInfo("Remote data loaded and ready (last fetch time " + dateText(fetchTime) + ").");
    AdIDs::Check_XML = use<RemoteValues>().flag(kDownloadFlag);
    // The reader destroys itself when its chain ends or fails, which may be before this answer
    // comes. The flag is stored either way.
    if (!ReaderXMLController::instance) return;
    logInfo("AdIDs.Check_XML== " + toText(AdIDs::Check_XML));
    if (AdIDs::Check_XML) ReaderXMLController::instance->DownloadACCXML();
}

} // namespace brontar
