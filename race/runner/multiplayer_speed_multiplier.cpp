/*
 * Scales a runner's speed by a factor that moves in a straight line from a start value to a target
 * over a set time. Initialize or Deserialize fills in the values and enters the component in the
 * runner's chain of speed getters, Update moves the factor on, and GetSpeedMultiplier applies it
 * to the speed passed in. Disable and OnDestroy take the component out of the chain again. The
 * active flag governs both Update and the scaling, so an inactive component changes no speed even
 * while it is still in the chain.
 */
#include "race/runner/multiplayer_speed_multiplier.h"

#include <algorithm>
#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"
#include "race/race_texts.h"
#include "run/runner/zorvik_character.h"

void MultiplayerSpeedMultiplier::Describe(engine::TypeBuilder<MultiplayerSpeedMultiplier>& type) {
    type.Base<NetworkEntityComponent>()
        .Field("m_startMultiplier", &MultiplayerSpeedMultiplier::m_startMultiplier)
        .Field("m_moveTowardsMultiplier", &MultiplayerSpeedMultiplier::m_moveTowardsMultiplier)
        .Field("m_moveTowardsTime", &MultiplayerSpeedMultiplier::m_moveTowardsTime)
        .Field("m_currentMultiplier", &MultiplayerSpeedMultiplier::m_currentMultiplier)
        .Field("m_elapsedTime", &MultiplayerSpeedMultiplier::m_elapsedTime)
        .Field("m_syncElapsed", &MultiplayerSpeedMultiplier::m_syncElapsed)
        .Field("m_selfDestruct", &MultiplayerSpeedMultiplier::m_selfDestruct)
        .Field("m_active", &MultiplayerSpeedMultiplier::m_active);
}

ZorvikCharacter* MultiplayerSpeedMultiplier::Runner() {
    // The lookup is repeated on later calls as long as no runner has been found.
    if (!m_character) m_character = GetComponent<ZorvikCharacter>();
    return m_character.Get();
}

void MultiplayerSpeedMultiplier::Rejoin(const bool add) {
    ZorvikCharacter* const runner = Runner();
    // The chain lives in the motor, which may go first when the runner is destroyed.
    if (!runner || !runner->motor()) return;
    // Removing first keeps a single entry when Initialize or Deserialize runs again on a component
    // already in the chain. A factor of 0.5 entered twice would cut the speed to a quarter.
    runner->RemoveSpeedGetter(Entry());
    if (add) runner->AddSpeedGetter(Entry());
}

void MultiplayerSpeedMultiplier::Initialize(const float startMultiplier, const float moveTowards, const float time,
                                            const std::string_view networkClientId,
                                            const std::string_view networkSharedId, const bool selfDestruct,
                                            const float elapsed) {
    engine::Log::Info(engine::FormatText(RaceTexts::kSpeedMultiplierArmed,
                                         {std::to_string(startMultiplier), std::to_string(moveTowards),
                                          std::to_string(time), networkSharedId, networkClientId}));
    m_startMultiplier = startMultiplier;
    m_moveTowardsMultiplier = moveTowards;
    m_moveTowardsTime = time;
    m_character = GetComponent<ZorvikCharacter>();
    Rejoin(true);
    m_selfDestruct = selfDestruct;
    SetSharedMessageId(networkSharedId);
    SetClientId(networkClientId);
    // A value above zero joins the movement part of the way: 0.5 of a time of 2 puts the next
    // Update just past a quarter.
    m_elapsedTime = elapsed;
    m_active = true;
}

void MultiplayerSpeedMultiplier::Disable() {
    m_active = false;
    // A factor of 1 is neutral, so nothing of the old effect remains in the value, which
    // SerializeTo also writes.
    m_currentMultiplier = 1.0f;
    Rejoin(false);
}

void MultiplayerSpeedMultiplier::Reset() {
    m_elapsedTime = 0.0f;
    m_active = true;
}

void MultiplayerSpeedMultiplier::GetSpeedMultiplier(float& speed) const {
    // Multiplying in place lets several multipliers combine: a speed of 10 passed through 0.5 and
    // then 1.5 becomes 7.5.
    if (m_active) speed *= m_currentMultiplier;
}

MultiplayerSpeedMultiplier* MultiplayerSpeedMultiplier::FindSpeedMultiplier(const engine::GameObject& object,
                                                                             const std::string_view id) {
    std::vector<MultiplayerSpeedMultiplier*> links;
    object.GetComponentsInChildren(links, true);
    const auto found = std::find_if(links.begin(), links.end(), [id](const MultiplayerSpeedMultiplier* link) {
        // The id needs to be just a part of the shared id, which lets callers search by prefix, as
        // the collision handler does for the boost. The first match is returned, active or not.
        return link->sharedMessageId().find(id) != std::string_view::npos;
    });
    return found == links.end() ? nullptr : *found;
}

void MultiplayerSpeedMultiplier::Update() {
    if (!m_active) return;
    // The end is tested before the time moves on, so the target value holds for a frame before the
    // effect stops. With a time of 1, an elapsed 0.9 and a frame of 0.2, this Update reaches the
    // target and the next one disables. Self-destruction here means Disable; the component itself
    // stays on the object.
    if (m_selfDestruct && m_elapsedTime >= m_moveTowardsTime) {
        Disable();
        return;
    }
    const float elapsed = m_elapsedTime + engine::Time::deltaTime();
    // A duration that is not positive (or not a number) reaches the target at once.
    const float t = m_moveTowardsTime > 0.0f ? std::clamp(elapsed / m_moveTowardsTime, 0.0f, 1.0f) : 1.0f;
    // Going from 0.5 to 1.0, halfway through the time gives 0.5 + 0.5 * 0.5 = 0.75. Without
    // self-destruction the clamp on t then holds the factor at the target.
    m_currentMultiplier = m_startMultiplier + (m_moveTowardsMultiplier - m_startMultiplier) * t;
    m_elapsedTime = elapsed;
}

void MultiplayerSpeedMultiplier::OnDestroy() {
    // Leaving the chain comes before the base class teardown, so the runner is not left with an
    // entry for a destroyed component.
    Rejoin(false);
    NetworkEntityComponent::OnDestroy();
}

std::vector<std::uint8_t> MultiplayerSpeedMultiplier::Serialize() const {
    std::vector<std::uint8_t> out;
    SerializeTo(out);
    return out;
}

// The fields carry no names or tags, so their order and types must match the reads in Deserialize;
// change both together.
void MultiplayerSpeedMultiplier::SerializeTo(std::vector<std::uint8_t>& out) const {
    KxMultiplayer::BinaryWriter writer(out);
    writer.WriteString(sharedMessageId());
    writer.WriteString(clientId());
    writer.WriteFloat(m_startMultiplier);
    writer.WriteFloat(m_moveTowardsMultiplier);
    writer.WriteFloat(m_moveTowardsTime);
    writer.WriteFloat(m_currentMultiplier);
    writer.WriteFloat(m_elapsedTime);
    writer.WriteBool(m_selfDestruct);
    writer.WriteBool(m_active);
}

bool MultiplayerSpeedMultiplier::Deserialize(const std::span<const std::uint8_t> bytes) {
    KxMultiplayer::BinaryReader reader(bytes);
    // Everything is read into locals first, and the members are set after the reader reports
    // success. A frame that fails to read therefore returns false and leaves the component and its
    // place in the chain as they were.
    const std::string sharedId = reader.ReadString();
    const std::string owner = reader.ReadString();
    const float start = reader.ReadFloat();
    const float target = reader.ReadFloat();
    const float duration = reader.ReadFloat();
    const float current = reader.ReadFloat();
    const float elapsed = reader.ReadFloat();
    const bool selfDestruct = reader.ReadBool();
    const bool active = reader.ReadBool();
    if (!reader.ok()) return false;
    SetSharedMessageId(sharedId);
    SetClientId(owner);
    m_startMultiplier = start;
    m_moveTowardsMultiplier = target;
    m_moveTowardsTime = duration;
    m_currentMultiplier = current;
    m_elapsedTime = elapsed;
    m_selfDestruct = selfDestruct;
    m_active = active;
    // The received active flag also decides the place in the chain: an active state enters it, an
    // inactive one leaves it.
    Rejoin(active);
    return true;
}

void MultiplayerSpeedMultiplier::OnNetworkMessageReceived(std::string_view /*senderClientId*/,
                                                          const std::span<const std::uint8_t> data) {
    // Just this component is destroyed, not the runner's object, and OnDestroy then takes it out
    // of the chain. Empty frames and other first bytes are ignored.
    if (!data.empty() && data[0] == static_cast<std::uint8_t>(Message::Destroy)) gameObject().world().Destroy(this);
}
