#pragma once

#include "engine/core/component.h"

namespace Zorvik::MiniGame {

// Lays a decal flat on the floor when it starts, keeping its heading.
class GetOnFloorLevel : public engine::Component {
    ENGINE_COMPONENT_NAMED(GetOnFloorLevel, "Zorvik.MiniGame.GetOnFloorLevel")
public:
    static constexpr float kFloorHeight = 0.01f;
    static constexpr float kFlatPitch = 270.0f;

    void Start() override;
};

}  // namespace Zorvik::MiniGame
