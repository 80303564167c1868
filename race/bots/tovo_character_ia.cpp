/*
 * Steers a runner by probing the track and sending swipes to its input component. AttachTo and
 * InstantiateOn make a driver, and ActiveIA ties it to a runner; from then on Update asks
 * GetMovement for an action, feeds it to the input and pauses through WaitReactionTime, which
 * holds m_isMove. GetMovement rests on CheckRay and SideLaneOpen and calls itself for lanes
 * further out. Apart from that loop, messages drive the race record's status and the delayed use
 * of pickups.
 */
#include "race/bots/tovo_character_ia.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "net/records/network_player_info.h"
#include "race/bots/bots_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/input_listener.h"
#include "run/runner/zorvik_character.h"

namespace {

// Half extents of the middle and high probes, and of the low probe.
const engine::Vector3 kBotProbeHalfExtents{0.8f, 1.0f, 1.0f};
// As half extents these give a box 0.8 units tall, against 2 units for the other probes.
const engine::Vector3 kBotLowProbeHalfExtents{0.8f, 0.4f, 1.0f};
// The sweep that checks the way into a side lane: it starts one unit ahead and runs 3 units.
const engine::Vector3 kBotSideSweepHalfExtents{1.0f, 1.0f, 1.0f};
constexpr float kBotSideSweepAhead = 1.0f;
// With a half width of 1, the box's leading face ends 4 units to the side: one past the centre of
// a lane at the default spacing of 3.
constexpr float kBotSideSweepLength = 3.0f;
// A hit normal counts as upward (a ramp or a floor) above this y. Not 0: the box cast reports a
// wall's face with a y of about 1e-6 either way, and a wall must never read as free.
constexpr float kBotUpwardNormalMinY = 0.01f;

}  // namespace

// Covers the tuning values and the probe references. Running state such as m_isActive, m_isMove
// and the cached record is not described.
void TovoCharacterIA::Describe(engine::TypeBuilder<TovoCharacterIA>& type) {
    type.Field("m_layerCheck", &TovoCharacterIA::m_layerCheck)
        .Field("m_checkParent", &TovoCharacterIA::m_checkParent)
        .Field("m_checkForwardLow", &TovoCharacterIA::m_checkForwardLow)
        .Field("m_checkForwardMid", &TovoCharacterIA::m_checkForwardMid)
        .Field("m_checkForwardUpper", &TovoCharacterIA::m_checkForwardUpper)
        .Field("m_distBetweenLines", &TovoCharacterIA::m_distBetweenLines)
        .Field("m_distanceCheck", &TovoCharacterIA::m_distanceCheck)
        .Field("m_distanceDown", &TovoCharacterIA::m_distanceDown)
        .Field("m_distanceToUp", &TovoCharacterIA::m_distanceToUp)
        .Field("m_distanceToLeft", &TovoCharacterIA::m_distanceToLeft)
        .Field("m_distanceToRight", &TovoCharacterIA::m_distanceToRight)
        .Field("m_reactionTime", &TovoCharacterIA::m_reactionTime);
}

TovoCharacterIA* TovoCharacterIA::AttachTo(ZorvikCharacter& runner) {
    const engine::GameObject* const prefab =
        runner.gameObject().world().resources().LoadTemplate(kTemplatePath);
    if (!prefab) {
        engine::Log::Error(std::string(BotsTexts::kNoTemplate) + std::string(kTemplatePath));
        return nullptr;
    }
    return InstantiateOn(*prefab, runner);
}

TovoCharacterIA* TovoCharacterIA::InstantiateOn(const engine::GameObject& prefab, ZorvikCharacter& runner) {
    // Checked on the template before anything is created, so a refusal leaves no stray copy in the
    // world, and the copy's driver can be used below without a null test.
    if (!prefab.GetComponent<TovoCharacterIA>()) {
        engine::Log::Error(std::string(BotsTexts::kNoDriver) + prefab.name());
        return nullptr;
    }
    engine::GameObject* const copy = runner.gameObject().world().Instantiate(prefab);
    auto* const driver = copy->GetComponent<TovoCharacterIA>();
    driver->ActiveIA(&runner);
    return driver;
}

void TovoCharacterIA::ActiveIA(ZorvikCharacter* runner) {
    // Stored before anything else because SetRecordStatus, at the end, finds the record through
    // this reference.
    m_tovoCharacter = runner;
    if (!runner) return;
    m_inputListener = runner->input();
    engine::Transform& root = runner->transform();
    // Under the runner's root the probes travel with it, so the positions Update reads are current
    // each frame.
    if (engine::GameObject* const probes = m_checkParent.Get()) probes->transform().SetParent(&root, false);
    transform().SetParent(&root, false);
    m_isActive = true;
    Subscribe(true);
    SetRecordStatus(NetworkPlayerStatus::Initialized);
}

void TovoCharacterIA::Subscribe(const bool add) {
    // Makes repeated calls harmless: a second activation does not listen twice, and destroying a
    // driver that was never activated removes nothing.
    if (m_subscribed == add) return;
    m_subscribed = add;
    Messenger::SetListening(add, TovoEvent::GameStateEvents::InGame,
                            Callback<>::Bind<&TovoCharacterIA::InGameEvent>(this));
    Messenger::SetListening(add, TovoEvent::GameStateEvents::GameOver,
                            Callback<>::Bind<&TovoCharacterIA::GameEventEvent>(this));
    Messenger::SetListening(add, MultiplayerEvents::PickupEvents::PickupGrabbed,
                            Callback<std::string>::Bind<&TovoCharacterIA::OnPickupGrabbed>(this));
}

// The callbacks are bound to this object, so they must be gone before it is.
void TovoCharacterIA::OnDestroy() { Subscribe(false); }

std::shared_ptr<NetworkPlayerInfo> TovoCharacterIA::thisPlayerInfo() {
    if (m_thisPlayerInfo) return m_thisPlayerInfo;
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const ZorvikCharacter* const runner = m_tovoCharacter.Get();
    // Only a found record ends the search; a null result is looked up again at the next call. Once
    // found, the shared pointer keeps the record alive for as long as the driver.
    if (rules && runner) m_thisPlayerInfo = rules->RecordOf(*runner);
    return m_thisPlayerInfo;
}

void TovoCharacterIA::SetRecordStatus(const NetworkPlayerStatus status) {
    // Tested even when a record is already cached, so that no status is written once the race
    // rules are gone.
    if (!MultiplayerGameRules::current()) return;
    if (const auto record = thisPlayerInfo()) record->SetStatus(status);
}

void TovoCharacterIA::InGameEvent() { SetRecordStatus(NetworkPlayerStatus::Playing); }

void TovoCharacterIA::GameEventEvent() {
    // On a phone host the local player's finish is a GameOver here too; a bot still racing is
    // finished, with its place, by the rules when it reaches the line.
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const auto record = thisPlayerInfo();
    // Every condition must hold for the bot to be left racing. A bot still at Initialized, or one
    // Playing when the race is no longer going, is set to GameOver below.
    if (rules && rules->gameGoing() && record && record->status() == NetworkPlayerStatus::Playing) return;
    SetRecordStatus(NetworkPlayerStatus::GameOver);
}

void TovoCharacterIA::OnPickupGrabbed(std::string clientId) {
    const auto record = thisPlayerInfo();
    // The message carries the id of whoever grabbed the pickup and reaches each listening driver,
    // so grabs by others are dropped here.
    if (!record || clientId != record->id()) return;
    StartCoroutine(WaitActivePickups(std::move(clientId)));
}

// The id is taken by value: the coroutine keeps its own copy across the wait, where a reference
// could outlive its string.
engine::Routine TovoCharacterIA::WaitActivePickups(const std::string clientId) {
    co_await engine::WaitForSeconds(kPickupUseDelay);
    Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupUsed, clientId);
}

engine::Routine TovoCharacterIA::WaitReactionTime(const float seconds) {
    // While this is set Update returns at once, so the bot neither probes nor swipes until the
    // wait is over.
    m_isMove = true;
    co_await engine::WaitForSeconds(seconds);
    m_isMove = false;
}

const engine::Transform* TovoCharacterIA::Probe(const engine::Ref<engine::GameObject>& probe) const {
    const engine::GameObject* const object = probe.Get();
    return object ? &object->transform() : nullptr;
}

void TovoCharacterIA::Update() {
    if (!m_isActive || m_isMove) return;
    const engine::Transform* const upper = Probe(m_checkForwardUpper);
    const engine::Transform* const low = Probe(m_checkForwardLow);
    const engine::Transform* const mid = Probe(m_checkForwardMid);
    // All three probes are needed; with one missing the bot runs on without acting.
    if (!upper || !low || !mid) return;
    const CharacterInput input = GetMovement(upper->position(), low->position(), mid->position(), mid->forward(),
                                             m_distanceCheck, Left | Right);
    // None has the value 1, not 0, so it must be compared by name; testing for a nonzero input
    // would take it for an action.
    if (input == None) return;
    if (InputListener* const listener = m_inputListener.Get()) {
        if (input & Right) listener->MoveRight();
        if (input & Left) listener->MoveLeft();
        if (input & Up) listener->Jump();
        if (input & Down) listener->Crouch();
    }
    StartCoroutine(WaitReactionTime(m_reactionTime));
}

// Sweeps a box and reports whether a wall stops it, and how far off. The distance runs from the
// box's starting centre to the point of contact. A miss or an upward surface reports the full
// distance instead: with a distance of 20, a ramp 5 units ahead gives no collision and 20.
TovoCharacterIA::ColData TovoCharacterIA::CheckRay(const engine::Vector3& position, const engine::Vector3& forward,
                                                   const engine::Vector3& scale, const float distance) const {
    engine::RaycastHit hit;
    engine::Physics& physics = gameObject().world().physics();
    if (!physics.BoxCast(position, scale, forward, hit, engine::Quat::identity, distance, m_layerCheck) ||
        hit.normal.y > kBotUpwardNormalMinY) {
        return {false, distance};
    }
    return {true, glm::distance(position, hit.point)};
}

// Two tests must pass: floor under the neighbouring lane, and nothing in the way of the step
// across. The probe supplies only directions; the place comes from mid, which lies in another lane
// when GetMovement is already looking further out.
bool TovoCharacterIA::SideLaneOpen(const engine::Vector3& mid, const engine::Vector3& offset,
                                   const engine::Vector3& toSide) const {
    const engine::Transform* const probe = Probe(m_checkForwardMid);
    if (!probe) return false;
    engine::RaycastHit floor;
    engine::Physics& physics = gameObject().world().physics();
    // Past the track's edge no floor is found. This also ends GetMovement's search, which would
    // otherwise step outwards for as long as the lanes stay closed.
    if (!physics.Raycast(mid + offset, -probe->up(), floor, engine::Physics::kInfinity,
                         engine::Layers::GetMask(BotsTexts::kFloorLayer))) {
        return false;
    }
    const engine::Vector3 sweepStart = mid + probe->forward() * kBotSideSweepAhead;
    return !CheckRay(sweepStart, toSide, kBotSideSweepHalfExtents, kBotSideSweepLength).isCol;
}

// Decides for one lane and, when it is closed, tries the lanes beside it by calling itself with
// shifted probes. With the defaults the own lane is probed 20 units ahead, the next one, 3 units
// aside, 26 units, and the one after that, 6 units aside, 33.8 units.
TovoCharacterIA::CharacterInput TovoCharacterIA::GetMovement(const engine::Vector3& up, const engine::Vector3& down,
                                                             const engine::Vector3& mid,
                                                             const engine::Vector3& forward, const float distance,
                                                             const std::uint32_t allowed) {
    // 1. The three probes along the lane.
    const ColData middle = CheckRay(mid, forward, kBotProbeHalfExtents, distance);
    const ColData low = CheckRay(down, forward, kBotLowProbeHalfExtents, distance);
    const ColData high = CheckRay(up, forward, kBotProbeHalfExtents, distance);

    // 2. Closed ahead: a side lane, left before right, each checked further out when closed too.
    if (high.isCol && low.isCol) {
        const engine::Transform* const probe = Probe(m_checkForwardMid);
        if (!probe) return None;
        const engine::Vector3 offset = probe->right() * m_distBetweenLines;
        const float further = distance * kSideLookAheadGrowth;
        if ((allowed & Left) && SideLaneOpen(mid, -offset, -probe->right())) {
            // Passing only Left keeps the inner search moving outwards; with both sides allowed it
            // could step back into the lane it came from. Two lanes out the answer is still a
            // single Left, as each decision makes one swipe.
            const CharacterInput side = GetMovement(up - offset, down - offset, mid - offset, forward, further, Left);
            if (side != None) return side;
        }
        if ((allowed & Right) && SideLaneOpen(mid, offset, probe->right())) {
            const CharacterInput side = GetMovement(up + offset, down + offset, mid + offset, forward, further, Right);
            if (side != None) return side;
        }
        // Both sides are closed or not allowed. For an inner call this tells the caller to try its
        // other side.
        return None;
    }

    // 3. The lane can be passed: inside a lane check that side is the answer.
    if (allowed == Left || allowed == Right) return static_cast<CharacterInput>(allowed);
    // At most a jump and a crouch can qualify. Their thresholds default to 0, which no distance is
    // below, so neither comes up until those fields are set.
    CharacterInput candidates[2];
    int count = 0;
    if (low.isCol && middle.distanceCol < m_distanceToUp) candidates[count++] = Up;
    // With m_distanceDown at 6, an obstacle 5 units away at middle height makes crouching a
    // candidate, and one 8 units away does not yet.
    if (middle.isCol && middle.distanceCol < m_distanceDown) candidates[count++] = Down;
    if (count == 0) return None;
    // When both actions qualify, the world's random generator picks between them, so bots in the
    // same spot can act differently.
    return candidates[gameObject().world().random().Range(0, count)];
}
