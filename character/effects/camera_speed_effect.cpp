/*
 * Shows and hides its own object on jetpack and speed-boost messages, and ties the camera's speed
 * shake to the boost. Subscriptions last from Awake to OnDestroy, because the object must hear the
 * message that shows it while it is inactive. Boost messages name a runner and are filtered by
 * IsCurrentRunner; jetpack messages carry none and act at once.
 */
#include "character/effects/camera_speed_effect.h"

#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"

void CameraSpeedEffect::Awake() {
    Subscribe(true);
    m_shakeManager = gameObject().GetComponentInParent<CameraShakeManager>();
    gameObject().SetActive(false);
}

void CameraSpeedEffect::OnDestroy() { Subscribe(false); }

void CameraSpeedEffect::Subscribe(const bool add) {
    using PowerUps = TovoEvent::PowerUpEvents;
    using Race = MultiplayerEvents::CharacterEvents;
    Messenger::SetListening(add, PowerUps::JetpackEquipped, Callback<>::Bind<&CameraSpeedEffect::OnJetpackEquipped>(this));
    Messenger::SetListening(add, PowerUps::JetpackOver, Callback<>::Bind<&CameraSpeedEffect::OnJetpackOver>(this));
    Messenger::SetListening(add, Race::SpeedBoostStart, Callback<ZorvikCharacter*>::Bind<&CameraSpeedEffect::OnSpeedBoostStart>(this));
    Messenger::SetListening(add, Race::SpeedBoostEnd, Callback<ZorvikCharacter*>::Bind<&CameraSpeedEffect::OnSpeedBoostEnd>(this));
}

bool CameraSpeedEffect::IsCurrentRunner(const ZorvikCharacter* character) {
    const GameRules* const rules = GameRules::current();
    return character && rules && rules->character() == character;
}

void CameraSpeedEffect::OnJetpackEquipped() { gameObject().SetActive(true); }

void CameraSpeedEffect::OnJetpackOver() { gameObject().SetActive(false); }

void CameraSpeedEffect::OnSpeedBoostStart(ZorvikCharacter* character) {
    if (!IsCurrentRunner(character)) return;
    gameObject().SetActive(true);
    CameraShakeManager* const manager = m_shakeManager.Get();
    // A shake still running is kept, so repeated start messages do not stack a second one.
    if (!m_speedShake && manager) m_speedShake = manager->Play(CameraShakeManager::kSpeedShake);
}

void CameraSpeedEffect::OnSpeedBoostEnd(ZorvikCharacter* character) {
    if (!IsCurrentRunner(character)) return;
    gameObject().SetActive(false);
    // Stop only marks the shake, which the manager destroys in its next ApplyShakes; clearing the
    // reference lets the next boost start a new one.
    if (CameraShake* const shake = m_speedShake.Get()) CameraShakeManager::Stop(shake, true);
    m_speedShake = nullptr;
}
