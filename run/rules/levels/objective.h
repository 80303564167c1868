#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Marks an objective in the editor's grouping of levels; it has no state.
class Objective : public engine::Component {
    ENGINE_COMPONENT(Objective)
public:
    static void Describe(engine::TypeBuilder<Objective>& /*type*/) {}
};
