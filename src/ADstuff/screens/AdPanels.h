// Components for panels that bring an ad with them for as long as they are shown.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

/// The small extra banner.
class Banner1 : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

/// Either network's medium rectangle, in place of the main banner.
class AdsFBNativeADs : public Component {
public:
    /// Shown instead when no rectangle is loaded. May be empty.
    Ref<Object> Adicon;

    void onEnable() override;
    void onDisable() override;

private:
    bool showRectangle();
};

/// The mediated network's medium rectangle only.
class AdmobNativeController : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace brontar
