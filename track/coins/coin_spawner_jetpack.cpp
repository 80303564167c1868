/*
 * Lays a trail of coins along the path for the length of one jetpack flight. Messenger events
 * drive it in order: taking this spawner's own pickup starts it listening for the equip event, the
 * equip event builds a random node list and starts the Lay coroutine, and the end of the flight
 * schedules the object's destruction. SpawnCoins sizes the node list by a simulated flight; Lay
 * then walks it coin by coin and may wait for the path to grow.
 */
#include "track/coins/coin_spawner_jetpack.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "foundation/events/callback.h"
#include "foundation/events/id.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/jetpack_handler.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/mission_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/coins/coin_line.h"
#include "track/coins/coin_spawner_manager.h"
#include "track/path/path_controller.h"
#include "track/spawners/jetpack_flight.h"

namespace {

// Seconds between the flight's end and the spawner's destruction.
constexpr double kDestroyDelay = 0.2;
// Lateral offset of a side lane of the line, whatever the street's lane distance.
constexpr float kLaneOffset = 3.0f;
// The line's height: the rules' jetpack flight height in endless and mission runs, else 0.
float FlightHeight() {
    const GameRules* const rules = GameRules::current();
    // Null rules fail both casts and give 0. The static cast is reached only after one has
    // matched, so both kinds must derive from OfflineGameRules.
    const bool single = dynamic_cast<const ZK::EndlessGameRules*>(rules) || dynamic_cast<const ZK::MissionGameRules*>(rules);
    return single ? static_cast<const ZK::OfflineGameRules*>(rules)->jetpackHeight() : 0.0f;
}

}  // namespace

void CoinSpawnerJetpack::Describe(engine::TypeBuilder<CoinSpawnerJetpack>& type) {
    type.Field("m_coinDistance", &CoinSpawnerJetpack::m_coinDistance)
        .Field("m_distanceOffset", &CoinSpawnerJetpack::m_distanceOffset)
        .Field("m_randomPickups", &CoinSpawnerJetpack::m_randomPickups)
        .Field("m_maxPickupCount", &CoinSpawnerJetpack::m_maxPickupCount)
        .Field("m_minSegmentDistance", &CoinSpawnerJetpack::m_minSegmentDistance)
        .Field("m_maxSegmentDistance", &CoinSpawnerJetpack::m_maxSegmentDistance)
        .Field("m_attachableCollectable", &CoinSpawnerJetpack::m_attachableCollectable)
        .Field("m_velocity", &CoinSpawnerJetpack::m_velocity);
}

void CoinSpawnerJetpack::Awake() {
    if (!m_attachableCollectable) m_attachableCollectable = GetComponent<AttachableCollectable>();
    // May be null here, since the manager registers itself only in its Start; Lay looks again.
    m_spawnerManager = CoinSpawnerManager::Instance();
    Listen(true, false, true);
}

void CoinSpawnerJetpack::OnDestroy() { Listen(false, false, false); }

void CoinSpawnerJetpack::SetAttachableCollectable(AttachableCollectable* const pickup) { m_attachableCollectable = pickup; }

// Changes only the subscriptions that differ from the wanted state, so repeated calls neither add
// a listener twice nor remove one that was never added. Awake sets true, false, true; a grab turns
// that into false, true, true.
void CoinSpawnerJetpack::Listen(const bool jetpack, const bool equipped, const bool over) {
    const auto apply = [](bool& now, const bool wanted, const ID id, const auto& handler) {
        if (now == wanted) return;
        now = wanted;
        if (wanted) {
            Messenger::AddListener(id, handler);
        } else {
            Messenger::RemoveListener(id, handler);
        }
    };
    using Self = CoinSpawnerJetpack;
    apply(m_onJetpack, jetpack, TovoEvent::CollectableEvents::Jetpack, Callback<Collectable*>::Bind<&Self::OnJetpack>(this));
    apply(m_onEquipped, equipped, TovoEvent::PowerUpEvents::JetpackEquipped,
          Callback<>::Bind<&Self::OnJetpackEquipped>(this));
    apply(m_onOver, over, TovoEvent::PowerUpEvents::JetpackOver, Callback<>::Bind<&Self::OnJetpackOver>(this));
}

void CoinSpawnerJetpack::OnJetpack(Collectable* const collectable) {
    // The event can report another spawner's pickup, so it is matched against this one's own; the
    // flag makes the first match the only one.
    if (m_grabbed || !collectable || collectable != m_attachableCollectable.Get()) return;
    m_grabbed = true;
    Listen(false, true, m_onOver);
}

void CoinSpawnerJetpack::OnJetpackEquipped() { SpawnCoins(); }

void CoinSpawnerJetpack::OnJetpackOver() {
    // JetpackOver names no pickup, so the flag keeps spawners whose pickup was not taken from
    // being destroyed after another's flight.
    if (m_grabbed) gameObject().world().Destroy(&gameObject(), kDestroyDelay);
}

float CoinSpawnerJetpack::GetJetpackDistance() const {
    ZorvikCharacter* const runner = CoinLine::CurrentRunner();
    if (!runner) return 0.0f;
    const auto* handler = runner->gameObject().GetComponent<JetpackHandler>();
    const float seconds = handler ? handler->jetpackBaseTime() : 0.0f;
    const float start = runner->currentDistance();
    // The walk moves the runner's own current distance, so the start is saved before it and put
    // back after; without that the runner would stay at the end of the simulated flight.
    WalkJetpackFlight(*runner, seconds, static_cast<float>(gameObject().world().time().fixedDeltaTime));
    const float flown = runner->currentDistance() - start;
    runner->SetCurrentDistance(start);
    return flown;
}

void CoinSpawnerJetpack::SpawnCoins() {
    engine::RandomGenerator& random = gameObject().world().random();
    const float flight = GetJetpackDistance();
    const float height = FlightHeight();
    m_pathPositions.clear();
    int lane = 0;
    // The last segment is cut to end at the flight's end. With offset 100, flight 400 and draws of
    // 120, 140 and 90, b goes 100, 220, 360 and the last segment shrinks to 40. A flight no longer
    // than the offset yields no nodes. Only node.distance advances b, so segment distances must be
    // positive.
    for (float b = m_distanceOffset; b < flight;) {
        CoinPathNode node;
        node.distance = std::min(random.Range(m_minSegmentDistance, m_maxSegmentDistance), flight - b);
        node.startHeight = height;
        node.endHeight = height;
        lane += random.value() > 0.5f ? -1 : 1;
        // A step past a side wraps to the centre: from 1, both -1 and +1 (2, wrapped) give 0. Two
        // side segments therefore never follow each other.
        if (lane < -1 || lane > 1) lane = 0;
        node.lanePos = kLaneOffset * static_cast<float>(lane);
        m_pathPositions.push_back(node);
        b += node.distance;
    }
    transform().SetParent(nullptr, true);
    StartCoroutine(Lay());
}

engine::Routine CoinSpawnerJetpack::Lay() {
    // Kept by reference: the line may wait across frames for the path.
    const engine::Ref<PathController> path(PathController::Instance());
    if (m_pathPositions.empty() || m_coinDistance <= 0.0f || !path) co_return;
    if (!m_spawnerManager) m_spawnerManager = CoinLine::Manager(*this);
    if (!m_spawnerManager) co_return;
    CoinLine::KeepPooledCoins(&transform());
    // The nodes cover the flight minus the offset, so adding the offset here makes a flight of 400
    // end 400 units past the spawner.
    const float origin = path->GetDistance(transform().position()) + m_distanceOffset;
    const std::span<const CoinPathNode> nodes = m_pathPositions;
    CoinLine::NodeWalk walk(nodes);
    const engine::Ref<ZorvikCharacter> runner(CoinLine::CurrentRunner());
    m_velocity.x = runner ? runner->laneSwitchVelocity() : 0.0f;
    for (;;) {
        m_velocity.z = runner ? runner->velocity().z : 0.0f;
        // Without a runner the speed stays 0 and no coin is laid; a runner found standing still
        // ends the line for good.
        if (m_velocity.z == 0.0f) co_return;
        walk.Drift(nodes, m_velocity, m_coinDistance);
        // The flight outruns the generated streets: a coin past the path's end waits for them.
        while (path && path->maxLength() < origin + walk.D) co_await engine::WaitForNextFrame();
        if (!path) co_return;
        engine::Vector3 point = path->GetPosition(origin + walk.D, walk.x, false, true);
        point.y = walk.node(nodes).HeightAt(walk.n);
        walk.Step(m_coinDistance * CoinLine::Unit(m_velocity).z, m_coinDistance);
        // GetElement is reached only when both tests hold. If it gives nothing, an ordinary coin
        // is laid, and only that branch counts towards the manager's premium cycle.
        engine::GameObject* const pickup =
            walk.D >= walk.A && walk.OnLastNode(nodes) ? m_randomPickups.GetElement() : nullptr;
        engine::GameObject* const placed =
            pickup ? gameObject().world().Instantiate(*pickup, point, engine::Quat::identity)
                   : m_spawnerManager->getCoinToSpawn(point, &transform(), true);
        CoinLine::FacePath(placed, *path, origin + walk.D);
        if (!walk.Next(nodes)) co_return;
    }
}
