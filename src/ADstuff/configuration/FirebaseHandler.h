// Starts the analytics service, which opens the gate for the game's events, and then fetches the remote value that
// allows the downloaded ad configuration. It lasts for the whole run.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Analytics.h"

namespace brontar {

class FirebaseHandler : public Component {
public:
    std::string dependencyStatus;
    bool firebaseInitialized = false;

    void onWake() override { object().keepAcrossScenes(); }
    void onStart() override;

private:
    void onDependenciesChecked(const std::string& status);
    void FetchData();
    void onFetched(const RemoteValues::Fetch& fetch);
    void onActivated(Date fetchTime);
};

} // namespace brontar
