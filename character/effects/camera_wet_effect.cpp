/*
 * Switches its own object on and off by board and jetpack messages, staying subscribed from Awake
 * to OnDestroy so that it hears them while inactive.
 */
#include "character/effects/camera_wet_effect.h"

#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

void CameraWetEffect::Awake() {
    Subscribe(true);
    gameObject().SetActive(false);
}

void CameraWetEffect::OnDestroy() { Subscribe(false); }

void CameraWetEffect::Subscribe(const bool add) {
    using PowerUps = TovoEvent::PowerUpEvents;
    Messenger::SetListening(add, PowerUps::SuperBoardEquipped, Callback<>::Bind<&CameraWetEffect::OnSuperBoardEquipped>(this));
    Messenger::SetListening(add, PowerUps::BoardOver, Callback<>::Bind<&CameraWetEffect::OnBoardOver>(this));
    Messenger::SetListening(add, PowerUps::JetpackEquipped, Callback<>::Bind<&CameraWetEffect::OnJetpackEquipped>(this));
    Messenger::SetListening(add, PowerUps::JetpackOver, Callback<>::Bind<&CameraWetEffect::OnJetpackOver>(this));
}

void CameraWetEffect::OnSuperBoardEquipped() {
    gameObject().SetActive(true);
    m_SuperBoardActive = true;
}

void CameraWetEffect::OnBoardOver() {
    gameObject().SetActive(false);
    m_SuperBoardActive = false;
}

// m_SuperBoardActive is left alone, since OnJetpackOver needs it to tell whether the lens comes
// back.
void CameraWetEffect::OnJetpackEquipped() { gameObject().SetActive(false); }

void CameraWetEffect::OnJetpackOver() {
    // If the board ended during the flight, the flag is already false and the lens stays hidden.
    if (m_SuperBoardActive) gameObject().SetActive(true);
}
