/*
 * Lays a row of coins whose heights follow a parabola. Start takes either the authored size or one
 * worked out from the runner's jump, and both end in the SpawnCoins overload that checks the
 * manager, the path and the coin parent. That overload starts Lay, a coroutine that places the
 * coins from back to front and waits whenever the path is still too short. The spawner's manager
 * reference and coin parent are filled on first use and kept.
 */
#include "track/coins/coin_spawner_arc.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/coins/coin_line.h"
#include "track/coins/coin_spawner_manager.h"
#include "track/coins/coin_texts.h"
#include "track/path/path_controller.h"

void CoinSpawnerArc::Describe(engine::TypeBuilder<CoinSpawnerArc>& type) {
    type.Field("coinDistance", &CoinSpawnerArc::m_coinDistance)
        .Field("m_coinParent", &CoinSpawnerArc::m_coinParent)
        .Field("length", &CoinSpawnerArc::m_length)
        .Field("maxHeight", &CoinSpawnerArc::m_maxHeight)
        .Field("maxArcLength", &CoinSpawnerArc::m_maxArcLength)
        .Field("offset", &CoinSpawnerArc::m_offset)
        .Field("spawnOnStart", &CoinSpawnerArc::m_spawnOnStart)
        .Field("fixedValues", &CoinSpawnerArc::m_fixedValues);
}

void CoinSpawnerArc::Start() {
    if (!m_spawnOnStart) return;
    if (m_fixedValues) {
        SpawnCoins();
    } else {
        SpawnFromJump();
    }
}

void CoinSpawnerArc::SpawnCoins() {
    // A length of 9 with spacing 2 gives 4 coins. A spacing of 0 or less gives none, which also
    // avoids the division.
    const int q = m_coinDistance > 0.0f ? static_cast<int>(std::floor(m_length / m_coinDistance)) : 0;
    SpawnCoins(q, m_coinDistance, m_maxArcLength / 2.0f, m_maxHeight, m_offset);
}

void CoinSpawnerArc::SpawnFromJump() {
    const GameRules* const rules = GameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    if (!runner) {
        CoinLine::LogProblem(CoinTexts::kNoRunner, *this);
        return;
    }
    const float v = rules->baseJumpSpeed();
    const float G = std::abs(runner->defaultGravityScale() * gameObject().world().physics().gravity().y);
    const float s = CoinLine::SpeedCurveValue(runner);
    const float halfMax = m_maxArcLength / 2.0f;
    // Without gravity the jump never comes down: the caps hold.
    const float h = G > 0.0f ? std::min(v * v / G * 0.5f, m_maxHeight) : m_maxHeight;
    // Time up is v / G and time down is the fall from h; multiplied by the speed and halved they
    // give the half-length. With v = 10, G = 20, h = 2.5 and s = 8 that is (0.5 + 0.5) x 8 x 0.5 =
    // 4. A speed of 0 gives half-length 0, which CalcHeight lays flat. The clamp needs a
    // maxArcLength that is not negative.
    const float a = G > 0.0f ? std::clamp((v / G + std::sqrt(h / (0.5f * G))) * s * 0.5f, 0.0f, halfMax) : halfMax;
    const int q = m_coinDistance > 0.0f ? static_cast<int>(std::floor(m_length / m_coinDistance)) : 0;
    SpawnCoins(q, m_coinDistance, a, h, m_offset);
}

void CoinSpawnerArc::SpawnCoins(const int q, float /*dist*/, const float a, const float h, const float offset) {
    if (!m_spawnerManager) m_spawnerManager = CoinLine::Manager(*this);
    if (!m_spawnerManager || q <= 0) return;
    if (!PathController::Instance()) {
        CoinLine::LogProblem(CoinTexts::kNoPath, *this);
        return;
    }
    // A parent set beforehand wins; outside a module it stays null and the coins are requested
    // without a parent.
    if (!m_coinParent) {
        engine::Transform* module = CoinLine::ModuleTransform(gameObject());
        m_coinParent = module ? &module->gameObject() : nullptr;
    }
    StartCoroutine(Lay(q, a, h, offset));
}

float CoinSpawnerArc::CalcHeight(const float h, const float a, const float x) {
    // A zero half-length would divide by zero: such an arc lies flat on the ground.
    if (h == 0.0f || a == 0.0f) return 0.0f;
    // With h = 2.5 and a = 4, x = 1 gives about 2.34 and x = 4 gives 0. Beyond the half-length the
    // result is negative, and Lay clamps it.
    return h * (a * a - x * x) / (a * a);
}

engine::Routine CoinSpawnerArc::Lay(const int q, const float a, const float h, const float offset) {
    const CoinLine::Origin origin = CoinLine::FindOrigin(*this, *PathController::Instance());
    engine::Transform* const parent = m_coinParent ? &m_coinParent->transform() : nullptr;
    CoinLine::KeepPooledCoins(parent);
    // Centres the row on x = 0 before the offset: 4 coins at spacing 2 stand at -3, -1, 1 and 3.
    const float middle = static_cast<float>(q - 1) / 2.0f;
    for (int i = 0; i < q; ++i) {
        // The same x feeds CalcHeight, so an offset slides the coins along the parabola while its
        // apex stays at the module's distance.
        const float x = offset + m_coinDistance * (static_cast<float>(i) - middle);
        const float d = origin.distance + x;
        const PathController* path = PathController::Instance();
        // The path must reach d before a position on it is asked for. The instance is fetched
        // again after each frame because it can change or disappear during the wait.
        while (path && path->maxLength() < d) {
            co_await engine::WaitForNextFrame();
            path = PathController::Instance();
        }
        CoinSpawnerManager* const manager = m_spawnerManager.Get();
        if (!path || !manager) co_return;
        engine::Vector3 point = path->GetPosition(d, origin.modulePosition.x, true, false);
        // The arc height is added to the path point's own height and the module's y. Clamping at 0
        // keeps coins past the ends of the arc from sinking below that base.
        point.y += origin.modulePosition.y + std::clamp(CalcHeight(h, a, x), 0.0f, 100.0f);
        CoinLine::FacePath(manager->getCoinToSpawn(point, parent, false), *path, d);
    }
}
