#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class ZorvikCharacter;

// The one entry through which a runner is steered: gestures become runner actions, a jump that
// cannot happen yet is retried every frame for a short while, and the board request is an
// event the board handler answers. Race input derives from it to send and replay inputs.
class InputListener : public engine::Component {
    ENGINE_COMPONENT(InputListener)
public:
    // How long a refused jump request stays pending, in seconds of game time.
    static constexpr float kJumpBufferSeconds = 0.33f;
    // lastJumpTime while no request is pending.
    static constexpr float kNoJumpTime = -1000.0f;

    // Retries a pending jump.
    void Update() override;
    // Finds the runner on the same object.
    void Awake() override;

    // Ignored while a jump is pending; otherwise tries at once and keeps the request when refused.
    virtual void Jump();
    // Drops a pending jump, then crouches.
    virtual void Crouch();
    virtual void MoveLeft();
    virtual void MoveRight();
    // Broadcasts the board request.
    virtual void UseBoard();

    bool jump() const { return m_jump; }
    float lastJumpTime() const { return m_lastJumpTime; }

private:
    // One full jump attempt of the runner; clears the request on success.
    bool TryJump();
    void DropJump();

    engine::Ref<ZorvikCharacter> m_character;
    bool m_jump = false;
    float m_lastJumpTime = kNoJumpTime;
};
