/*
 * Turns a weighted list into one definite spawnable at the moment a spawner is instantiated. The
 * list form of Init leaves the spawnable empty; Instantiate clones the spawner through the base
 * and draws on that copy, whose distance checks then use the drawn spawnable.
 */
#include "track/chance/chance_object_spawner.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "track/chance/chance_texts.h"

void ChanceObjectSpawner::Init(Spawnable* const toSpawn, const engine::Vector3& localPosition,
                               const engine::Quaternion& localRotation) {
    ObjectSpawner::Init(toSpawn, localPosition, localRotation);
    m_toSpawnList.reset();
    engine::Log::Warning(ChanceTexts::kDefaultInit);
}

void ChanceObjectSpawner::Init(std::vector<SpawnableWithChance> list, const engine::Vector3& localPosition,
                               const engine::Quaternion& localRotation) {
    ObjectSpawner::Init(nullptr, localPosition, localRotation);
    m_toSpawnList = std::move(list);
}

std::unique_ptr<ObjectSpawner> ChanceObjectSpawner::Instantiate(const engine::Transform& parent) const {
    std::unique_ptr<ObjectSpawner> copy = ObjectSpawner::Instantiate(parent);
    // The static cast holds because both Clone overrides here return a ChanceObjectSpawner or a
    // type derived from it.
    auto& chance = static_cast<ChanceObjectSpawner&>(*copy);
    if (!chance.m_toSpawnList || chance.m_toSpawnList->empty()) return copy;
    std::vector<SpawnableWithChance>& entries = *chance.m_toSpawnList;
    float total = 0.0f;
    // Weights 1 and 3 become totals 1 and 4; with r = 0.5 the target is 2, so the second entry is
    // taken.
    for (SpawnableWithChance& entry : entries) {
        total += entry.spawnChance;
        entry.spawnChance = total;
    }
    const float target = engine::Random::value() * total;
    for (const SpawnableWithChance& entry : entries) {
        if (entry.spawnChance >= target) {
            chance.SetObjectToSpawn(entry.spawnable.Get());
            break;
        }
    }
    return copy;
}

std::unique_ptr<ObjectSpawner> ChanceObjectSpawner::Clone() const {
    return std::make_unique<ChanceObjectSpawner>(*this);
}

std::unique_ptr<ObjectSpawner> CollectableSpawner::Clone() const {
    return std::make_unique<CollectableSpawner>(*this);
}
