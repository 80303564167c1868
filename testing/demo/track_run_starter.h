#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class ZorvikCharacter;

// Starts the track scene's runner until the game's own rules do: gives it an input listener,
// stands in rules that name it so the touch reader steers it and announces it to the camera
// rig as the rules do, adds the touch reader and sets the runner going at a fixed speed.
namespace demo {

class TrackRunStarter : public engine::Component {
    ENGINE_COMPONENT(TrackRunStarter)
public:
    static void Describe(engine::TypeBuilder<TrackRunStarter>& type);
    void Start() override;

private:
    engine::Ref<ZorvikCharacter> m_runner;
    float m_speed = 10.0f;
};

}  // namespace demo
