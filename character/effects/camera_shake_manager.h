#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// The shake player of the run camera: each shake is an object template, instantiated under
// the player's object when it starts and kept in the list of running shakes.
class CameraShakeManager : public engine::Component {
    ENGINE_COMPONENT(CameraShakeManager)
public:
    static void Describe(engine::TypeBuilder<CameraShakeManager>& type);

    // Starts the shake template of that index; null (logged) for an index without a template.
    engine::GameObject* Play(int index);

    const std::vector<engine::Ref<engine::GameObject>>& activeShakes() const { return m_activeShakes; }

private:
    std::vector<engine::Ref<engine::GameObject>> m_shakePrefabs;
    std::vector<engine::Ref<engine::GameObject>> m_activeShakes;
};
