#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// Places one of several templates, chosen by weight, at one of several spots, chosen by weight.
class ChanceSpawner : public engine::Component {
    ENGINE_COMPONENT(ChanceSpawner)
public:
    struct ChanceSpawnable {
        engine::Ref<engine::GameObject> toSpawn;
        float spawnChance = 1.0f;

        static void DescribeRecord(engine::RecordBuilder<ChanceSpawnable>& record) {
            record.Field("toSpawn", &ChanceSpawnable::toSpawn).Field("spawnChance", &ChanceSpawnable::spawnChance);
        }
    };
    struct ChanceSpawnPosition {
        engine::Ref<engine::GameObject> posTransform;
        float chance = 1.0f;

        static void DescribeRecord(engine::RecordBuilder<ChanceSpawnPosition>& record) {
            record.Field("posTransform", &ChanceSpawnPosition::posTransform).Field("chance", &ChanceSpawnPosition::chance);
        }
    };

    static void Describe(engine::TypeBuilder<ChanceSpawner>& type);

    void Start() override;

    // Exactly one copy of a weighted choice, as a child of a weighted spot at its origin; nothing
    // (logged) without templates or spots, or when the chosen template is missing.
    void Spawn();
    // The weighted choice of a spot; null without spots.
    engine::Transform* GetTransform() const;

    std::vector<ChanceSpawnable>& objectsToSpawn() { return m_objectsToSpawn; }
    std::vector<ChanceSpawnPosition>& positionsToSpawn() { return m_positionsToSpawn; }
    void SetSpawnOnStart(bool spawn) { m_spawnOnStart = spawn; }

private:
    std::vector<ChanceSpawnable> m_objectsToSpawn;
    std::vector<ChanceSpawnPosition> m_positionsToSpawn;
    bool m_spawnOnStart = false;
};
