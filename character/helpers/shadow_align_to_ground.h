#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Drops its object onto the ground below it when it starts: a sphere cast down from above
// against the shadow-receiving layer; with nothing below it sits just above its parent.
class ShadowAlignToGround : public engine::Component {
    ENGINE_COMPONENT(ShadowAlignToGround)
public:
    static constexpr float kRadius = 5.0f;
    static constexpr float kStartHeight = 40.0f;
    static constexpr float kReach = 48.0f;
    static constexpr int kGroundMask = 512;  // layer 9 alone
    static constexpr float kLift = 0.02f;

    static void Describe(engine::TypeBuilder<ShadowAlignToGround>&) {}
    void Start() override;
};
