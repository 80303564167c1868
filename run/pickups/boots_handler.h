#pragma once

#include "character/attachment/character_attachment.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "run/pickups/coin_magnet_boots.h"
#include "run/pickups/i_power_up.h"
#include "run/pickups/powerup_handler.h"

// The boots power-up: while it runs the runner wears the boots prop, jumps with the boots'
// force and pulls the coins below it; a new pickup refills the time.
class BootsHandler : public PowerupHandler, public IPowerUp {
    ENGINE_COMPONENT(BootsHandler)
public:
    // Seconds a coin takes to fly to the runner's chest while the boots are on.
    static constexpr float kCoinGrabTime = 0.15f;

    void Initialize(float duration, float jumpForce);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollectableEvent(Collectable* collectable) override;

    bool isActive() const override { return m_isActive; }
    float time() const override { return m_remainingTime; }
    CollectableType powerUpType() const override { return CollectableType::Boots; }

    // Raises the jump power, starts the boots magnet and attaches the prop to the runner's rig
    // (none, or one that fails to attach and is destroyed: the boots run without one); nothing
    // while the boots are on.
    void EquipBoots(ZK::Attachment::CharacterAttachment* bootsObject);
    // Takes everything back and tells the end; nothing while the boots are off.
    void UnequipBoots();
    ZK::Attachment::CharacterAttachment* bootsInstance() const { return m_bootsInstance.Get(); }
    CoinMagnetBoots* bootsMagnet() const { return m_bootsMagnet.Get(); }

private:
    void OnLose() override { m_remainingTime = 0.0f; }
    engine::Routine Countdown();

    float m_bootsTime = 0.0f;
    float m_bootsJumpForce = 0.0f;
    engine::Ref<ZK::Attachment::CharacterAttachment> m_bootsInstance;
    engine::Ref<CoinMagnetBoots> m_bootsMagnet;  // the one these boots started
    engine::Coroutine m_countdown;
    float m_prevJumpForce = 0.0f;
    bool m_equipped = false;
    bool m_isActive = false;
    float m_remainingTime = 0.0f;
};
