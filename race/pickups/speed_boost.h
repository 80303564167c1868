#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "race/pickups/multiplayer_pickup.h"

class Board;
class NetworkPlayerInfo;

// The speed boost: the user's runner rides a board of its own type with the speed multiplier
// "smBoost" + id for a time that depends on its place; a second boost restarts the worn one.
// A race server shows none.
class SpeedBoost : public MultiplayerPickup {
    ENGINE_COMPONENT(SpeedBoost)
public:
    static void Describe(engine::TypeBuilder<SpeedBoost>& type);

    bool isActive() const { return m_isActive; }
    float timer() const { return m_timerEffectDuration; }
    float duration() const { return m_duration; }
    Board* boardInstance() const { return m_boardInstance.Get(); }

    MultiplayerPickup* ActivatePickup(PickupHandler& handler, std::string_view pickupId) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Restarts the boost with a new duration.
    void SetTime(float duration);
    void AttachEffect(ZorvikCharacter& /*runner*/) {}

private:
    // The user's board on the runner's rig; none kept when it does not attach.
    void WearBoard(ZorvikCharacter& runner, const NetworkPlayerInfo& record);

    float m_startVelocityMultiplier = 1.0f;
    float m_endVelocityMultiplier = 1.0f;
    float m_effectDuration = 10.0f;
    std::vector<float> m_effectDurationModifiers{0.5f, 0.75f, 0.5f};
    engine::Ref<Board> m_boardInstance;
    engine::Ref<ZorvikCharacter> m_character;
    float m_timerEffectDuration = 0.0f;
    float m_duration = 0.0f;
    bool m_isActive = false;
};
