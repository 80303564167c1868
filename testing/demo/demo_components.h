#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// The small demo the runner plays until the game's own start scene exists: a spawner that
// drops templates into lanes on a timer, and movers that slide them towards the camera.
namespace demo {

class Mover : public engine::Component {
    ENGINE_COMPONENT(Mover)
public:
    float speed = 6.0f;
    float lifetime = 4.0f;

    static void Describe(engine::TypeBuilder<Mover>& type);
    void Start() override;
    void Update() override;
};

class DemoSpawner : public engine::Component {
    ENGINE_COMPONENT(DemoSpawner)
public:
    engine::Ref<engine::GameObject> prefab;
    float interval = 0.25f;
    int lanes = 3;
    float laneWidth = 2.0f;

    static void Describe(engine::TypeBuilder<DemoSpawner>& type);
    void Start() override;
    int spawned() const { return m_spawned; }

private:
    engine::Routine SpawnLoop();
    int m_spawned = 0;
};

}  // namespace demo
