// The root of the object that carries the monster map's managers from scene to scene, for the rest of the run.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace brontar::maplevels {

class SoundsManager;

/// The places on the screens that show a picture of the chosen monster.
enum class UIPlaces {
    BtnFireBreaths,
    BtnRage,
    IcoLevelHard,
    IcoLevelInsane,
    IcoLevelNormal,
    IcoProgress,
    IcoShopRage1,
    IcoShopRage2,
    IcoShopRage3,
    WndLooseBack,
    WndWinBack,
    Count
};
std::string_view nameOf(UIPlaces place);

struct MonstersData {
    std::string name = "New Monster";
    int starsToUnlock = 0;
    std::array<ui::Sprite, std::size_t(UIPlaces::Count)> uiIcons;

    const ui::Sprite& GetSprite(UIPlaces place) const { return uiIcons.at(std::size_t(place)); }
};

namespace Quaddle {

class GamesManager : public Component {
public:
    static inline Ref<GamesManager> gm;

    /// Shows the frame-rate counter in levels.
    bool cheatMode = false;
    /// The enemies' guns and the monster's controls stand still.
    bool pauseMode = false;
    std::vector<MonstersData> monsterData;
    /// The mode's sound bank, taken when this starts.
    Ref<SoundsManager> soundManager;

    void ChangeMonster(int monsterOffset);
    /// Sets the save file's flag of each monster whose stars have been earned; true if any was new. Does not save.
    bool UpdateMonsterUnlockStatus();
    /// Of the selected monster.
    const ui::Sprite& GetSprite(UIPlaces place) const;

    void onWake() override;
    void onStart() override;

private:
    static inline bool& musicPlaying = perRun<bool>(false);
};

} // namespace Quaddle
} // namespace brontar::maplevels
