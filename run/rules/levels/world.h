#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/util/singleton.h"
#include "run/rules/levels/city.h"

// The cities of the missions map, as grouped in the editor; one per scene.
class World : public Singleton<World> {
    ENGINE_COMPONENT(World)
public:
    static void Describe(engine::TypeBuilder<World>& type) { type.Field("m_cities", &World::m_cities); }

    const std::vector<engine::Ref<City>>& cities() const { return m_cities; }

private:
    std::vector<engine::Ref<City>> m_cities;
};
