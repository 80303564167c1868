#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace Zorvik::MiniGame {

// Drops its object with constant acceleration until it rests at height 0 (or the time-out
// passes), then removes itself. With `instantly` it puts the object down at once.
class FallToGroundLevel : public engine::Component {
    ENGINE_COMPONENT_NAMED(FallToGroundLevel, "Zorvik.MiniGame.FallToGroundLevel")
public:
    static constexpr float kGravity = 9.81f;
    static constexpr float kMaxHeight = 100.0f;

    static void Describe(engine::TypeBuilder<FallToGroundLevel>& type) {
        type.Field("instantly", &FallToGroundLevel::instantly).Field("timeOut", &FallToGroundLevel::timeOut);
    }

    void Awake() override;
    void Update() override;

    bool instantly = false;
    float timeOut = 30.0f;
    float elapsed = 0.0f;
    float speed = 0.0f;

private:
    void SetHeight(float height) const;
};

}  // namespace Zorvik::MiniGame
