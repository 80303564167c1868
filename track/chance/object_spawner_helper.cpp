/*
 * Turns a component's settings and transform into spawner data. The local pose is handed over
 * because ObjectSpawner::Instantiate later applies the parent's transform to it.
 */
#include "track/chance/object_spawner_helper.h"

#include "engine/core/ref_codec.h"
#include "track/chance/chance_object_spawner.h"

void ObjectSpawnerHelper::Describe(engine::TypeBuilder<ObjectSpawnerHelper>& type) {
    type.Field("toSpawn", &ObjectSpawnerHelper::m_toSpawn);
}

std::unique_ptr<ObjectSpawner> ObjectSpawnerHelper::CreateSpawner() const {
    auto spawner = std::make_unique<ObjectSpawner>();
    spawner->Init(m_toSpawn.Get(), transform().localPosition(), transform().localRotation());
    return spawner;
}

void ChanceObjectSpawnerHelper::Describe(engine::TypeBuilder<ChanceObjectSpawnerHelper>& type) {
    type.Base<ObjectSpawnerHelper>().Field("objectsToSpawn", &ChanceObjectSpawnerHelper::m_objectsToSpawn);
}

std::unique_ptr<ObjectSpawner> ChanceObjectSpawnerHelper::CreateSpawner() const {
    auto spawner = std::make_unique<ChanceObjectSpawner>();
    // The list argument selects the weighted Init, which receives its own copy of the list; the
    // inherited toSpawn is not used here.
    spawner->Init(m_objectsToSpawn, transform().localPosition(), transform().localRotation());
    return spawner;
}
