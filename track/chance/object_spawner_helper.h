#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "track/chance/object_spawner.h"
#include "track/chance/spawnable_with_chance.h"

// An authoring tool: makes an object spawner from its spawnable and its own local pose.
class ObjectSpawnerHelper : public engine::Component {
    ENGINE_COMPONENT(ObjectSpawnerHelper)
public:
    static void Describe(engine::TypeBuilder<ObjectSpawnerHelper>& type);

    virtual std::unique_ptr<ObjectSpawner> CreateSpawner() const;
    void SetToSpawn(Spawnable* spawnable) { m_toSpawn = spawnable; }

private:
    engine::Ref<Spawnable> m_toSpawn;
};

// The same for a chance object spawner over its weighted list.
class ChanceObjectSpawnerHelper : public ObjectSpawnerHelper {
    ENGINE_COMPONENT(ChanceObjectSpawnerHelper)
public:
    static void Describe(engine::TypeBuilder<ChanceObjectSpawnerHelper>& type);

    std::unique_ptr<ObjectSpawner> CreateSpawner() const override;
    void SetObjectsToSpawn(std::vector<SpawnableWithChance> list) { m_objectsToSpawn = std::move(list); }

private:
    std::vector<SpawnableWithChance> m_objectsToSpawn;
};
