#pragma once

union SDL_Event;

namespace engine {

class World;

// A part of the window backend that runs at fixed points of every frame: the sound output
// mixes after the world's step, the debug GUI takes its events first and draws over the frame.
class WindowFrameStage {
public:
    virtual ~WindowFrameStage() = default;
    // Each SDL event before the game's input sees it; true keeps it from the game.
    virtual bool OnEvent(const SDL_Event& /*event*/) { return false; }
    // After the world's frame ran.
    virtual void AfterWorldStep(World& /*world*/) {}
    // After the scene and the UI are drawn, before the frame is shown.
    virtual void DrawOverlay(World& /*world*/) {}
};

}  // namespace engine
