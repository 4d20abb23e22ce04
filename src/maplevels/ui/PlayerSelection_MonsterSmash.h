// The map's screen for choosing a monster, and for unlocking one with coins or a video.
#pragma once

#include "maplevels/ui/Fwd.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

class PlayerSelection_MonsterSmash : public Component {
public:
    Ref<Object> selectbtn, unlockbtn;
    Ref<ui::Text> unlocktext;
    /// The screen to return to.
    Ref<Object> modeSel;
    /// These four lists go by monster.
    std::vector<Ref<Object>> characters, selectors, LockImgs;
    std::vector<int> unlockprices;
    Ref<Object> canvasplayers, maincamera, NotEnoughMoney;

    /// Shows a monster, and chooses it if it is unlocked.
    void SelectPlayer(int n) { checkplayer(n); }
    void checkplayer(int id);
    void Onplayers(int id);
    /// By a video.
    void unlockplayer();
    /// By coins.
    void unlockPlayer();
    /// Plays the current level with the monster shown.
    void SelectPlayer();
    void BackBtn();

    void onEnable() override;
    void onStart() override;

private:
    void increasetext();
    Routine unlockAfterVideo(int id);
    bool isUnlocked(int id) const;
    void unlock(int id);

    int selectedplayer = 0;
};

} // namespace brontar::maplevels
