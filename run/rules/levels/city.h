#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/rules/levels/level.h"

// The levels of one city of the missions map, as grouped in the editor.
class City : public engine::Component {
    ENGINE_COMPONENT(City)
public:
    static void Describe(engine::TypeBuilder<City>& type) { type.Field("m_levels", &City::m_levels); }

    const std::vector<engine::Ref<Level>>& levels() const { return m_levels; }

private:
    std::vector<engine::Ref<Level>> m_levels;
};
