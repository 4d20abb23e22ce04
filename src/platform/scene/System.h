// A part of the platform that the world calls at fixed points of every frame, in the order they were installed.
#pragma once

namespace brontar {

class System {
public:
    virtual ~System() = default;

    /// First in a frame: input and service callbacks.
    virtual void beginFrame() {}
    /// In every physics step, after the components' `onStep`.
    virtual void step() {}
    /// After the frame calls, routines and delayed calls: animators and tweens.
    virtual void animate() {}
    /// After the components' `onAfterFrame`, before pending destruction.
    virtual void endFrame() {}
    /// Only for frames that are shown, with a GL context current. Must not change the course of the game.
    virtual void draw() {}

    /// The old scene is gone and the new one not yet built.
    virtual void sceneChanged() {}
    /// These two come after the components have heard.
    virtual void appPaused(bool /*paused*/) {}
    virtual void appQuit() {}
};

} // namespace brontar
