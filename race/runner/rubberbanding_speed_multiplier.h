#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "net/records/network_player_info.h"
#include "run/runner/get_speed_multiplier_delegate.h"

class MultiplayerGameRules;
class ZorvikCharacter;

// The catch-up boost of a race runner that is not leading: each fixed step while the race is in
// game, a factor that grows from 1 at `m_minDistance` behind the leader to `m_maxMultiplier` at
// `m_maxDistance` behind, from the places the host sends in the player records.
class RubberbandingSpeedMultiplier : public engine::Component {
    ENGINE_COMPONENT(RubberbandingSpeedMultiplier)
public:
    static void Describe(engine::TypeBuilder<RubberbandingSpeedMultiplier>& type);

    // Finds the rules, the runner and its record, and joins the runner's chain once.
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The chain link: scales the speed by the factor, always.
    void GetSpeedMultiplier(float& speed) const { speed *= m_currentMultiplier; }
    // The first record of the session in that place, or none.
    std::shared_ptr<NetworkPlayerInfo> GetPlayerInPosition(int position) const;
    // Copies the three settings and the factor.
    void CopyTo(RubberbandingSpeedMultiplier& target) const;

    // The factor at `behind` units behind the leader with these settings.
    float FactorBehind(float behind) const;

    float currentMultiplier() const { return m_currentMultiplier; }
    float maxMultiplier() const { return m_maxMultiplier; }
    float minDistance() const { return m_minDistance; }
    float maxDistance() const { return m_maxDistance; }
    void SetSettings(float maxMultiplier, float minDistance, float maxDistance);

private:
    SpeedMultiplierEntry Entry() { return SpeedMultiplierEntry::Bind<&RubberbandingSpeedMultiplier::GetSpeedMultiplier>(this); }

    engine::Ref<ZorvikCharacter> m_character;
    std::shared_ptr<NetworkPlayerInfo> m_playerInfo;
    engine::Ref<MultiplayerGameRules> m_gameRules;
    float m_maxMultiplier = 1.5f;
    float m_minDistance = 10.0f;
    float m_maxDistance = 100.0f;
    float m_currentMultiplier = 1.0f;
};
