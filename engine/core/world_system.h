#pragma once

namespace engine {

// An engine service stepped by the world at fixed points of the frame (physics, animation,
// rendering). Systems are registered with the world and never own game objects.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Inside each physics step, after the FixedUpdate hooks.
    virtual void FixedStep(double /*fixedDelta*/) {}
    // After Update and the routines of the frame (the animators' update).
    virtual void Animate(double /*deltaTime*/) {}
    // After LateUpdate.
    virtual void Render() {}
};

}  // namespace engine
