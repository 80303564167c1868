/*
 * Runs the power punch from pickup to thrown projectiles. Initialize and CheckUpgradeLevel put the
 * lifetime and smash quota in the world's BoomerangStatics and keep the projectile count here. A
 * pickup event then takes the projectile template from the pickup, and InstantiateProjectiles
 * places one copy at each point that BoomerangActionLines gives. Each copy reads the statics in
 * its own Start.
 */
#include "run/punch/boomerang_handler.h"

#include <array>

#include "economy/products/tovo_upgrade_product.h"
#include "engine/core/world.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/non_attachable_collectable.h"
#include "run/punch/boomerang_statics.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"

namespace {
// One upgrade level's values: at level 3, two projectiles may smash three obstacles each.
struct LevelValues {
    int obstacles;
    int lines;
};
// By upgrade level 0..5.
constexpr std::array<LevelValues, 6> kUpgradeTable{{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}};
}  // namespace

float BoomerangHandler::projectileTime(engine::World& world) { return world.services().Get<BoomerangStatics>().time; }

int BoomerangHandler::projectileObstacles(engine::World& world) {
    return world.services().Get<BoomerangStatics>().obstacles;
}

void BoomerangHandler::Initialize(ZK::Store::TovoUpgradeProduct* upgrade, const float timeRemain) {
    gameObject().world().services().Get<BoomerangStatics>().time = timeRemain;
    m_Upgrade = upgrade;
    CheckUpgradeLevel();
}

void BoomerangHandler::CheckUpgradeLevel() {
    // Without an upgrade m_lines keeps its initial 0, for which ChooseLanes returns no lanes and
    // nothing is thrown.
    if (!m_Upgrade) return;
    const int level = m_Upgrade->currentLevel();
    if (level < 0 || level >= static_cast<int>(kUpgradeTable.size())) return;
    const LevelValues& values = kUpgradeTable[static_cast<std::size_t>(level)];
    gameObject().world().services().Get<BoomerangStatics>().obstacles = values.obstacles;
    m_lines = values.lines;
}

void BoomerangHandler::Awake() {
    PowerupHandler::Awake();
    SetCollectableEventId(TovoEvent::CollectableEvents::PowerPunch);
}

float BoomerangHandler::time() const { return projectileTime(gameObject().world()); }

void BoomerangHandler::OnCollectableEvent(Collectable* collectable) {
    PowerupHandler::OnCollectableEvent(collectable);
    const auto* const pickup = dynamic_cast<const NonAttachableCollectable*>(collectable);
    // Another kind of collectable, or null, clears the template, so an earlier pickup's projectile
    // is not thrown again.
    m_projectilePrefab = pickup ? pickup->Prefab() : nullptr;
    InstantiateProjectiles();
    // The pickup goes last, after its template has been read and copied.
    DestroyPickup(collectable);
}

void BoomerangHandler::InstantiateProjectiles() {
    const GameRules* const rules = GameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    const PathController* const path = PathController::Instance();
    const engine::GameObject* const projectile = m_projectilePrefab.Get();
    if (!runner || !path || !projectile) return;
    const float distance = runner->currentDistance();
    BoomerangActionLines linesHandler(path->GetStreetAt(distance), distance, m_lines);
    m_linesPos = linesHandler.SetActionLines();
    engine::World& world = gameObject().world();
    // The rotation given here is provisional: BoomerangMovement::Start turns the projectile along
    // the path.
    for (const engine::Vector3& point : m_linesPos) world.Instantiate(*projectile, point, engine::Quat::identity);
}
