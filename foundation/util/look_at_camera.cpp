/*
 * Looks up the main camera once, in Start, and keeps turning towards that object; a later change
 * of main camera is not picked up.
 */
#include "foundation/util/look_at_camera.h"

#include "engine/core/world.h"
#include "engine/rendering/camera.h"

void LookAtCamera::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        gameObject().world().Destroy(this);
        return;
    }
    m_target = &camera->gameObject();
}

void LookAtCamera::Update() {
    if (const engine::GameObject* target = m_target.Get()) transform().LookAt(target->transform().position());
}
