// What the playtest tool tells about the running game.
#pragma once

#include "playtest/Playtest.h"

namespace brontar::playtest {

/// A float as its shortest text has it, so that 0.1 is not reported as 0.10000000149.
Json shortestNumber(float value);

Json stateReport(World& world);
Json widgetsReport(World& world);
/// The active objects that have `what` as a component, tag or name.
Json objectsReport(World& world, const std::string& what);
/// Empties the journal.
Json journalReport(Journal& journal);
Json censusReport(World& world);
/// For each camera that draws the screen and keeps a subject in view: what still hides the subject, and the share of
/// the picture covered nearer than it.
Json sightReport(World& world);

} // namespace brontar::playtest
