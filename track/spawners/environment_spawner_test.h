#pragma once

#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "track/spawners/spawner.h"

namespace ZK::Balance {

// The spawner of test scenes: when it starts it appends its hand-placed streets to the path in
// their order, as they are (no copies).
class EnvironmentSpawnerTest : public Spawner {
    ENGINE_COMPONENT_NAMED(EnvironmentSpawnerTest, "ZK.Balance.EnvironmentSpawnerTest")
public:
    static void Describe(engine::TypeBuilder<EnvironmentSpawnerTest>& type);

    void Start() override;

    const std::vector<engine::Ref<StreetController>>& streets() const { return m_streets; }
    void SetStreets(std::vector<engine::Ref<StreetController>> streets) { m_streets = std::move(streets); }

private:
    std::vector<engine::Ref<StreetController>> m_streets;
};

}  // namespace ZK::Balance
