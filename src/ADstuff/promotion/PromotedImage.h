// What the icon and the house interstitial share: a promoted game's picture in the raw image on their object.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class PromotedImage : public Component {
public:
    /// The list entry that is shown, and its package.
    std::string temp_iconurl, temp_addpackage;

protected:
    /// Switches the raw image off until a picture has come.
    void blank();
    /// Any entry once all are cached, else the first once that is, else nothing.
    std::optional<std::string> chooseFrom(const std::vector<std::string>& list, bool firstCached, bool allCached);
    /// If the picture cannot be had, the object hides itself.
    void show(const std::string& entry, const std::string& key);
    void openStorePage() const;

    /// Apart from the world's, so that ads never change the course of a game.
    Random dice_;

private:
    Routine LoadSave_Icon_Routine(std::string key);
};

} // namespace brontar
