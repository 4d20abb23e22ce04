// Icons that burst from a point of the screen and fly to a counter, in real time. It sits on a widget under a canvas,
// and its icons are drawn as that widget's children.
#pragma once

#include "platform/ui/Image.h"

#include <map>

namespace brontar::ui {

class ItemCollectEffect : public Component {
public:
    /// The one that woke last.
    static inline Ref<ItemCollectEffect> instance;

    enum class Kind {
        /// All burst out together and then leave one by one.
        Burst,
        /// One after another, along an arc.
        Stream,
    };
    struct Item {
        Sprite sprite;
        /// The widget it flies to, unless a flight names another.
        Ref<Object> counter;
        /// In canvas units.
        float size = 56;
    };
    std::map<std::string, Item> items;

    /// `onArrival` is called for each icon. Throws for an unknown item.
    void fly(const std::string& itemName, int count, Vec2 fromPixel, Kind kind, Ref<Object> target = {},
             std::function<void()> onArrival = {});

    void onWake() override { instance = this; }
    void onFrame() override;

private:
    struct Flight {
        Ref<Object> icon;
        Vec2 from, scattered, to;
        /// Real seconds; negative until it appears.
        float age;
        float leavesAt;
        std::function<void()> onArrival;
    };

    std::vector<Flight> flights_;
    Random scatter_;
};

} // namespace brontar::ui
