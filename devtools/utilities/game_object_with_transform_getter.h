#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Keeps its own transform from creation and hands it out.
class GameObjectWithTransformGetter : public engine::Component {
    ENGINE_COMPONENT(GameObjectWithTransformGetter)
public:
    static void Describe(engine::TypeBuilder<GameObjectWithTransformGetter>&) {}

    void Awake() override { m_transform = &transform(); }
    engine::Transform* getTransform() const { return m_transform; }

private:
    // Its own transform, which lives as long as this component.
    engine::Transform* m_transform = nullptr;
};
