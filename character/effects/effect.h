#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace ZK {

// Base of the named effects an outfit set brings: Destroy lets go of what the effect made
// before the set's template instance goes.
class Effect : public engine::Component {
    ENGINE_COMPONENT(Effect)
public:
    static void Describe(engine::TypeBuilder<Effect>&) {}

    virtual void Destroy() {}
};

}  // namespace ZK
