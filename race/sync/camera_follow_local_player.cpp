/*
 * Listens for a change of the local runner and hands the new runner to the camera controller on
 * the same object. Awake looks the controller up before it subscribes, and OnDestroy takes the
 * listener out again.
 */
#include "race/sync/camera_follow_local_player.h"

#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/camera/camera_controller.h"
#include "run/runner/zorvik_character.h"

namespace {

// Adding and removing both build their callback here, so RemoveListener names the same method and
// object that Awake added.
Callback<ZorvikCharacter*> SpawnedHandler(CameraFollowLocalPlayer* follower) {
    return Callback<ZorvikCharacter*>::Bind<&CameraFollowLocalPlayer::OnLocalCharacterSpawned>(follower);
}

}  // namespace

void CameraFollowLocalPlayer::Describe(engine::TypeBuilder<CameraFollowLocalPlayer>& /*type*/) {}

void CameraFollowLocalPlayer::Awake() {
    m_camera = GetComponent<CameraController>();
    Messenger::AddListener(TovoEvent::GameStateEvents::CharacterInstanceChanged, SpawnedHandler(this));
    m_subscribed = true;
}

void CameraFollowLocalPlayer::OnDestroy() {
    if (m_subscribed) Messenger::RemoveListener(TovoEvent::GameStateEvents::CharacterInstanceChanged, SpawnedHandler(this));
    m_subscribed = false;
}

void CameraFollowLocalPlayer::OnLocalCharacterSpawned(ZorvikCharacter* const character) {
    m_target = character;
    if (CameraController* const camera = m_camera.Get()) camera->Initialize(character, nullptr);
}
