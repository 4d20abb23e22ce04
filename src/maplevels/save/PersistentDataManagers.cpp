/*
 * Loads the saved state over its own fields on waking, then fits the lists to the game's levels
 * and monsters. Whether the file exists tells a first run from a later one, so `Load` must come
 * before `FillInitialData`: a corrupt file that has been moved out of the way then counts as none.
 */
#include "maplevels/save/PersistentDataManagers.h"

#include "maplevels/GamesManager.h"
#include "maplevels/levels/LevelManagers.h"
#include "platform/Platform.h"
#include "platform/storage/SafeFile.h"

namespace brontar::maplevels {

void PersistentDataManagers::onWake() {
    // A second copy stops here, before it reads the file.
    if (!becomeInstance(*this)) return;
    fileName = use<Folders>().data / "state.json";
    shippedLevels_ = LevelManagers::Instance()->levels;
    Load();
    FillInitialData();
}

void PersistentDataManagers::onAppPause(bool paused) {
    if (paused) Save();
}

void PersistentDataManagers::Save() {
    // A copy that is about to be destroyed holds nothing worth writing.
    if (_instance == this) writeFileSafely(fileName, toJson(*this));
}

void PersistentDataManagers::Load() {
    if (!IsDataSaved()) return;
    const std::optional<std::string> text = readFile(fileName);
    if (!text) return logInfo("Persistent data missing");
    if (text->empty() || overwriteFromJson(*this, *text)) return;
    // A failed read has changed no field, so the state is still what it was before loading.
    logInfo("Persistent data corrupted");
    setAsideCorrupt(fileName);
}

void PersistentDataManagers::FillInitialData() {
    Quaddle::GamesManager& games = *Quaddle::GamesManager::gm;
    // Saved entries keep their places. With 10 saved and 12 levels, two blank ones are appended;
    // with fewer levels than entries, the surplus is dropped.
    levelData.resize(shippedLevels_.size());
    persistentMonstersData.resize(games.monsterData.size());
    if (IsDataSaved()) {
        ++timesLaunched;
        return;
    }
    const LevelManagers& levels = *LevelManagers::Instance();
    coinCount = levels.initialCoinCount;
    rageCount = levels.initialRageCount;
    firebreathCount = levels.initialFirebreathCount;
    soundMuted = false;
    selectedMonster = 0;
    brontarStats = {};
    for (std::size_t i = 0; i < levelData.size(); ++i) {
        PersistentLevelDatas& entry = levelData[i];
        // Only a first run sizes these here. Lists read from a file keep their own length, which
        // the star methods allow for.
        for (auto* stars : {&entry.starsEarned, &entry.starsEarnedHM1, &entry.starsEarnedHM2})
            stars->resize(Level::kMostTasks);
        entry.unlocked = shippedLevels_[i].unlocked;
        entry.freeplay = shippedLevels_[i].freeplay;
    }
    games.UpdateMonsterUnlockStatus();
}

bool PersistentDataManagers::IsDataSaved() const {
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // having no file.
    std::error_code unreachable;
    return std::filesystem::exists(fileName, unreachable);
}

void PersistentDataManagers::ResetSavedData() {
    std::error_code failure;
    // A file that is already gone is no error. Only the file is deleted: the fields in memory
    // stay, and the next `Save` writes them out again.
    std::filesystem::remove(fileName, failure);
    if (failure) logError("Could not delete " + fileName.string() + ": " + failure.message());
}

} // namespace brontar::maplevels
