// A ring in the sky that tells when it is flown through.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace brontar {

class Checkpoint : public Component {
public:
    Event<> CheckpointActivated;

    void onTriggerEnter(const Contact&) override {
        logInfo("Activate");
        CheckpointActivated.raise();
    }
};

} // namespace brontar
