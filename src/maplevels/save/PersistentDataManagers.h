// Holds the monster map's progress in memory, and keeps it in "state.json". Others change the fields and call `Save`.
#pragma once

#include "maplevels/SoleManager.h"
#include "maplevels/save/SaveState.h"

#include <filesystem>

namespace brontar::maplevels {

/// Must wake after the level manager and the games manager, whose lists decide its own lengths.
class PersistentDataManagers : public Component, public SaveState, public SoleManager<PersistentDataManagers> {
public:
    /// A write that fails is logged, and leaves the old file whole.
    void Save();
    void Load();
    /// Fits the lists to the levels and monsters; with no file, also sets what a first run starts with.
    void FillInitialData();
    bool IsDataSaved() const;
    void ResetSavedData();

    void onWake() override;
    void onAppPause(bool paused) override;
    void onAppQuit() override { Save(); }

private:
    std::filesystem::path fileName;
    /// As they were before play began to change them.
    std::vector<Level> shippedLevels_;
};

inline PersistentDataManagers& saved() { return *PersistentDataManagers::Instance(); }

} // namespace brontar::maplevels
