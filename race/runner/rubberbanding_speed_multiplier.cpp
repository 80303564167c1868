/*
 * Scales a trailing race runner's speed by how far it is behind the leader. Start looks up the
 * rules, the runner and its player record and links GetSpeedMultiplier into the runner's speed
 * chain. FixedUpdate then turns the distance between the two runners into a factor, which the
 * chain picks up from m_currentMultiplier when it computes the speed. OnDestroy takes the link out
 * again.
 */
#include "race/runner/rubberbanding_speed_multiplier.h"

#include <algorithm>

#include "net/records/network_game_state.h"
#include "net/session/multiplayer_session.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/zorvik_character.h"

void RubberbandingSpeedMultiplier::Describe(engine::TypeBuilder<RubberbandingSpeedMultiplier>& type) {
    type.Field("m_maxMultiplier", &RubberbandingSpeedMultiplier::m_maxMultiplier)
        .Field("m_minDistance", &RubberbandingSpeedMultiplier::m_minDistance)
        .Field("m_maxDistance", &RubberbandingSpeedMultiplier::m_maxDistance)
        .Field("m_currentMultiplier", &RubberbandingSpeedMultiplier::m_currentMultiplier);
}

void RubberbandingSpeedMultiplier::Start() {
    m_gameRules = MultiplayerGameRules::current();
    m_character = GetComponent<ZorvikCharacter>();
    ZorvikCharacter* const runner = m_character.Get();
    const MultiplayerGameRules* const rules = m_gameRules.Get();
    // The record is looked up just here, so the rules and the runner must exist by now; with a
    // null record FixedUpdate leaves the factor untouched.
    if (rules && runner) m_playerInfo = rules->RecordOf(*runner);
    if (!runner || !runner->motor()) return;
    // Removing first keeps the link single: two entries would apply the factor twice, turning 1.5
    // into 2.25.
    runner->RemoveSpeedGetter(Entry());
    runner->AddSpeedGetter(Entry());
}

void RubberbandingSpeedMultiplier::OnDestroy() {
    // The chain lives in the motor, which may go first when the runner is destroyed.
    ZorvikCharacter* const runner = m_character.Get();
    if (runner && runner->motor()) runner->RemoveSpeedGetter(Entry());
}

void RubberbandingSpeedMultiplier::SetSettings(const float maxMultiplier, const float minDistance,
                                               const float maxDistance) {
    m_maxMultiplier = maxMultiplier;
    m_minDistance = minDistance;
    m_maxDistance = maxDistance;
}

void RubberbandingSpeedMultiplier::CopyTo(RubberbandingSpeedMultiplier& target) const {
    target.SetSettings(m_maxMultiplier, m_minDistance, m_maxDistance);
    target.m_currentMultiplier = m_currentMultiplier;
}

std::shared_ptr<NetworkPlayerInfo> RubberbandingSpeedMultiplier::GetPlayerInPosition(const int position) const {
    const MultiplayerSession* const session = MultiplayerGameRules::session();
    if (!session) return nullptr;
    for (const auto& record : session->players()) {
        if (record->playerPosition() == position) return record;
    }
    return nullptr;
}

// With the defaults 1.5, 10 and 100, a runner 55 units behind gets t = 45 / 90 = 0.5 and a factor
// of 1.25; the clamp holds it at 1 up to 10 units and at 1.5 from 100 on.
float RubberbandingSpeedMultiplier::FactorBehind(const float behind) const {
    const float over = behind - m_minDistance;
    const float span = m_maxDistance - m_minDistance;
    // Equal or crossed distances make a step at the near distance instead of a division by 0.
    const float t = span > 0.0f ? std::clamp(over / span, 0.0f, 1.0f) : (over > 0.0f ? 1.0f : 0.0f);
    return 1.0f + (m_maxMultiplier - 1.0f) * t;
}

void RubberbandingSpeedMultiplier::FixedUpdate() {
    MultiplayerSession* const session = MultiplayerGameRules::session();
    const ZorvikCharacter* const own = m_character.Get();
    const MultiplayerGameRules* const rules = m_gameRules.Get();
    if (!session || !own || !rules || !m_playerInfo) return;
    if (session->networkGameInfo().state() != NetworkGameState::InGame) return;
    // Place 0 is the leader; the reset drops a boost left over from before the runner took the
    // lead.
    if (m_playerInfo->playerPosition() == 0) {
        m_currentMultiplier = 1.0f;
        return;
    }
    const std::shared_ptr<NetworkPlayerInfo> leader = GetPlayerInPosition(0);
    const ZorvikCharacter* const leaderRunner = leader ? rules->RunnerOf(*leader) : nullptr;
    // Without a leader's runner to measure against, the factor of the last step stays in force.
    if (!leaderRunner) return;
    m_currentMultiplier = FactorBehind(leaderRunner->currentDistance() - own->currentDistance());
}
