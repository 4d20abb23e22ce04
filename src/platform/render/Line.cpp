#include "platform/render/Line.h"

#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"

namespace brontar {

void Line::onEnable() { use<Renderer>().stage().lines.push_back(this); }

void Line::onDisable() { std::erase(use<Renderer>().stage().lines, this); }

void Trail::onDisable() {
    Line::onDisable();
    points.clear();
    times_.clear();
}

void Trail::onAfterFrame() {
    constexpr int kMostSegments = 16;
    const double now = clock().exactTime();
    // The first point rides on the object, and is left behind once it is far enough in time from the second.
    if (times_.size() < 2 || times_[0] - times_[1] >= seconds / kMostSegments) times_.insert(times_.begin(), now);
    if (points.size() < times_.size()) points.insert(points.begin(), kZero);
    times_.front() = now;
    points.front() = object().position();
    while (times_.size() > 1 && now - times_.back() > seconds) times_.pop_back();
    points.resize(times_.size());
}

} // namespace brontar
