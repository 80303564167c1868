/*
 * Runs a coin line along a list of nodes. Start cleans and mirrors the nodes, SpawnCoins records
 * the origin and detaches the spawner, and the derived type's routine then normally calls LayLine
 * with its own style. LayLine places one coin per step of a NodeWalk and destroys the spawner's
 * object after the last. The origin, path and module position are stored as members because the
 * coroutine reads them after SpawnCoins has returned.
 */
#include "track/coins/coin_spawner_flat_base.h"

#include <algorithm>

#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "run/runner/zorvik_character.h"
#include "track/coins/coin_line.h"
#include "track/coins/coin_spawner_manager.h"
#include "track/coins/coin_texts.h"
#include "track/path/path_controller.h"

void CoinSpawnerFlatBase::Describe(engine::TypeBuilder<CoinSpawnerFlatBase>& type) {
    type.Field("m_coinDistance", &CoinSpawnerFlatBase::m_coinDistance)
        .Field("m_coinParent", &CoinSpawnerFlatBase::m_coinParent)
        .Field("m_spawnOnStart", &CoinSpawnerFlatBase::m_spawnOnStart)
        .Field("m_pathPositions", &CoinSpawnerFlatBase::m_pathPositions)
        .Field("velocity", &CoinSpawnerFlatBase::m_velocity);
}

void CoinSpawnerFlatBase::Start() {
    // The walk enters at most one node per coin, so a node without length would still take a coin
    // of its own.
    std::erase_if(m_pathPositions, [](const CoinPathNode& node) { return node.distance <= 0.0f; });
    const float mirror = transform().localScale().x;
    // An x scale of -1 turns lane 3 into -3. This rewrites the nodes in place, so it must happen
    // once and before the line is laid.
    for (CoinPathNode& node : m_pathPositions) node.lanePos *= mirror;
    // This lookup is silent; if it finds nothing, SpawnCoins tries again and logs the failure.
    m_spawnerManager = CoinSpawnerManager::Instance();
    if (m_spawnOnStart) SpawnCoins();
}

void CoinSpawnerFlatBase::SpawnCoins() {
    if (!m_spawnerManager) m_spawnerManager = CoinLine::Manager(*this);
    m_path = PathController::Instance();
    if (!m_spawnerManager) return;
    if (!m_path) {
        CoinLine::LogProblem(CoinTexts::kNoPath, *this);
        return;
    }
    // The enclosing module is found through the spawner's ancestors, so this has to come before
    // the spawner leaves its parent below.
    if (!m_coinParent) {
        engine::Transform* module = CoinLine::ModuleTransform(gameObject());
        m_coinParent = module ? &module->gameObject() : nullptr;
    }
    const CoinLine::Origin origin = CoinLine::FindOrigin(*this, *m_path);
    m_origin = origin.distance;
    m_modulePosition = origin.modulePosition;
    transform().SetParent(nullptr, true);
    StartCoroutine(SpawnCoinsSequence());
}

engine::Routine CoinSpawnerFlatBase::SpawnCoinsSequence() { co_await engine::WaitForNextFrame(); }

engine::Routine CoinSpawnerFlatBase::LayLine(const Style style) {
    engine::World& world = gameObject().world();
    // With a spacing of 0 the walk would never reach a node's end and the loop below would not
    // finish.
    if (m_pathPositions.empty() || m_coinDistance <= 0.0f) {
        world.Destroy(&gameObject());
        co_return;
    }
    // The span views the member vector, so the node list must not be replaced or resized while the
    // line is being laid.
    const std::span<const CoinPathNode> nodes = m_pathPositions;
    CoinLine::NodeWalk walk(nodes);
    const ZorvikCharacter* const runner = CoinLine::CurrentRunner();
    m_velocity.x = runner ? runner->laneSwitchVelocity() : 0.0f;
    engine::Transform* const parent = m_coinParent ? &m_coinParent->transform() : nullptr;
    CoinLine::KeepPooledCoins(parent);
    for (;;) {
        // Read again for each coin, since waits can spread the line over many frames while the
        // runner's speed changes. A higher speed alters the forward share of the velocity and with
        // it the drift per coin.
        m_velocity.z = CoinLine::SpeedCurveValue(runner);
        if (style.followLanes) walk.Drift(nodes, m_velocity, m_coinDistance);
        const float d = m_origin + walk.D;
        while (m_path && m_path->maxLength() < d) co_await engine::WaitForNextFrame();
        CoinSpawnerManager* const manager = m_spawnerManager.Get();
        // Either object can vanish during a wait, so both are checked after it and before the coin
        // is placed.
        if (!m_path || !manager) co_return;
        const float lateral = style.followLanes ? walk.x + m_modulePosition.x : m_modulePosition.x;
        engine::Vector3 point = m_path->GetPosition(d, lateral, true, false);
        const float height = walk.node(nodes).HeightAt(walk.n);
        // The path point's own height is replaced here, not added to, so node heights count from
        // the module's y or from world zero.
        point.y = style.heightOnModule ? m_modulePosition.y + height : height;
        engine::GameObject* const coin =
            style.obstacleCoins ? manager->GetCoinForObstacles(point, parent) : manager->getCoinToSpawn(point, parent, false);
        CoinLine::FacePath(coin, *m_path, d);
        if (style.secondsPerCoin > 0.0f) co_await engine::WaitForSeconds(style.secondsPerCoin);
        // Distance and node position grow by the same spacing, so the check for the line's end
        // comes after a coin is placed and even a very short line gets one.
        if (!walk.Advance(nodes, m_coinDistance, m_coinDistance)) break;
    }
    // The spawner was detached before the routine began, so its object goes alone and the module
    // stays.
    world.Destroy(&gameObject());
}
