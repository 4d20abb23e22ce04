// The stand-ins that the game ships with. They work with no network and send nothing anywhere: what a real service
// would be told goes into the journal.
#pragma once

#include "platform/scene/Event.h"
#include "platform/services/Analytics.h"
#include "platform/services/Store.h"
#include "platform/services/local/StandInHost.h"

namespace brontar {

/// Offers `AdNetworks`, `Analytics`, `RemoteValues`, `Attribution`, `Consent`, `Review` and `Links`.
void installLocalServices(World& world, StandInLooks looks);

/// Lets an observer see the whole of each report, of which the journal keeps only the name.
struct LocalReports {
    Event<const std::string&, const Analytics::Parameters&> eventSent;
    Event<const Attribution::Impression&> impressionSent;
};

} // namespace brontar
