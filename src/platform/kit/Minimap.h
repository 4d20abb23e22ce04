// A window on a painted map, with north at the top, that follows a target and can be blown up to show it all.
// Its object has a `ui::Rect` that clips. Anything in the world shows on it by carrying a `MapMarker`.
#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Image.h"

namespace brontar {
class Line;
}

namespace brontar::kit {

class MapMarker : public Component {
public:
    /// With none it is a dot.
    ui::Sprite sprite;
    Color color = kWhite;
    /// In canvas units.
    float size = 12;
    /// Out of view, it waits at the edge of the window.
    bool staysInView = false;

    void onEnable() override { all.emplace_back(this); }
    void onDisable() override { std::erase(all, Ref(this)); }

private:
    friend class Minimap;
    static inline std::vector<Ref<MapMarker>>& all = perRun<std::vector<Ref<MapMarker>>>({});
};

class Minimap : public Component {
public:
    static inline Ref<Minimap> instance;

    Ref<Object> target;
    /// These three are children anchored at the centre. The markers are made below `marks`, and `arrow` points up.
    Ref<ui::RawImage> picture;
    Ref<Object> marks, arrow;
    /// Its points show as dots.
    Ref<Line> trail;
    /// The widget whose size changes: this object or one that it fills.
    Ref<ui::Rect> frame;
    ui::Place smallPlace, fullPlace;
    /// Metres across the picture, which is centred on the origin, and across the small window.
    float worldSize = 1000, smallSpan = 170;

    /// With whether it is now full-screen.
    Event<bool> resized;

    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool full);
    void toggleSize() { setFullScreen(!fullScreen_); }

    void onAfterFrame() override;

private:
    /// In canvas units from the middle of the window.
    Vec2 onMap(Vec3 position) const { return (Vec2(position.x, position.z) - middle_) * unitsPerMetre_; }
    void mark(Vec2 place, float size, Color color, const ui::Sprite& sprite, float outline);

    std::vector<Ref<ui::Image>> pool_;
    std::size_t used_ = 0;
    Vec2 middle_{0, 0};
    float unitsPerMetre_ = 1;
    bool fullScreen_ = false;
};

} // namespace brontar::kit
