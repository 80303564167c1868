#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

class CoinSpawnerManager;

// A coin line over an obstacle: a parabola centred on the spawner's module position, sized by
// the authored values or by the runner's jump at its present speed. The spawner stays in its
// module; every coin may be premium.
class CoinSpawnerArc : public engine::Component {
    ENGINE_COMPONENT(CoinSpawnerArc)
public:
    static void Describe(engine::TypeBuilder<CoinSpawnerArc>& type);

    void Start() override;

    // The arc with the authored values: floor(length / coinDistance) coins, half-length
    // maxArcLength / 2, apex maxHeight.
    void SpawnCoins();
    // q coins, half-length a, apex h, centre shifted by offset; the line is coinDistance x q
    // long, dist is not used.
    void SpawnCoins(int q, float dist, float a, float h, float offset);
    // 0 when h is 0 (or the arc has no length), else h x (a^2 - x^2) / a^2.
    static float CalcHeight(float h, float a, float x);

    float coinDistance() const { return m_coinDistance; }
    void SetCoinDistance(float distance) { m_coinDistance = distance; }
    void SetCoinParent(engine::GameObject* parent) { m_coinParent = parent; }
    float length() const { return m_length; }
    void SetLength(float length) { m_length = length; }
    float maxHeight() const { return m_maxHeight; }
    void SetMaxHeight(float height) { m_maxHeight = height; }
    float maxArcLength() const { return m_maxArcLength; }
    void SetMaxArcLength(float length) { m_maxArcLength = length; }
    float offset() const { return m_offset; }
    void SetOffset(float offset) { m_offset = offset; }
    void SetSpawnOnStart(bool spawn) { m_spawnOnStart = spawn; }
    bool fixedValues() const { return m_fixedValues; }
    void SetFixedValues(bool fixed) { m_fixedValues = fixed; }

private:
    // The arc from the runner's jump; nothing (logged) without current rules and runner.
    void SpawnFromJump();
    engine::Routine Lay(int q, float a, float h, float offset);

    float m_coinDistance = 2.0f;
    engine::Ref<engine::GameObject> m_coinParent;
    float m_length = 0.0f;
    float m_maxHeight = 0.0f;
    float m_maxArcLength = 0.0f;
    float m_offset = 0.0f;
    bool m_spawnOnStart = true;
    bool m_fixedValues = false;
    engine::Ref<CoinSpawnerManager> m_spawnerManager;
};
