#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

// Marks its object to survive scene loads when it wakes: a root that a scene file places and
// that must outlive the scene (the screens' root).
class DontDestroyOnLoad : public Component {
    ENGINE_COMPONENT_NAMED(DontDestroyOnLoad, "DontDestroyOnLoad")
public:
    static void Describe(TypeBuilder<DontDestroyOnLoad>&) {}
    void Awake() override;
};

}  // namespace engine
