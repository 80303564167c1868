#pragma once

#include <optional>
#include <vector>

#include "track/chance/object_spawner.h"
#include "track/chance/spawnable_with_chance.h"

// An object spawner whose spawnable is drawn by weight from a list each time it is placed.
class ChanceObjectSpawner : public ObjectSpawner {
public:
    ChanceObjectSpawner() = default;

    // Stores them, empties and drops the list and warns: this works as a plain object spawner.
    void Init(Spawnable* toSpawn, const engine::Vector3& localPosition, const engine::Quaternion& localRotation) override;
    // Stores the list and the placement and clears the spawnable.
    virtual void Init(std::vector<SpawnableWithChance> list, const engine::Vector3& localPosition,
                      const engine::Quaternion& localRotation);
    // As the base; with a list, the copy's weights become running totals and its spawnable is
    // the first entry whose total reaches r x the sum, r drawn in 0..1. This spawner's own
    // weights stay as they are.
    std::unique_ptr<ObjectSpawner> Instantiate(const engine::Transform& parent) const override;

    const std::optional<std::vector<SpawnableWithChance>>& objectsToSpawnList() const { return m_toSpawnList; }

protected:
    std::unique_ptr<ObjectSpawner> Clone() const override;

private:
    std::optional<std::vector<SpawnableWithChance>> m_toSpawnList;
};

// The chance object spawner of collectables.
class CollectableSpawner : public ChanceObjectSpawner {
public:
    CollectableSpawner() = default;

protected:
    std::unique_ptr<ObjectSpawner> Clone() const override;
};
