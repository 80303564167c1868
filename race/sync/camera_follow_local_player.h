/*
 * Declares the component that keeps the announced runner as its target and passes it on to the
 * camera controller of its own object.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class CameraController;
class ZorvikCharacter;

// Binds the race camera to the runner announced as the local one.
class CameraFollowLocalPlayer : public engine::Component {
    ENGINE_COMPONENT(CameraFollowLocalPlayer)
public:
    static void Describe(engine::TypeBuilder<CameraFollowLocalPlayer>& type);

    void Awake() override;
    void OnDestroy() override;
    void OnLocalCharacterSpawned(ZorvikCharacter* character);

    ZorvikCharacter* target() const { return m_target.Get(); }

private:
    engine::Ref<ZorvikCharacter> m_target;
    engine::Ref<CameraController> m_camera;
    // Set once Awake has added the listener, so OnDestroy removes only what was added.
    bool m_subscribed = false;
};
