/*
 * Caches the camera on waking and rewrites its aspect every enabled frame; a zero desiredAspect
 * leaves it alone.
 */
#include "devtools/utilities/override_aspect.h"

#include "engine/rendering/camera.h"

void OverrideAspect::Awake() { m_camera = GetComponent<engine::Camera>(); }

void OverrideAspect::Update() {
    engine::Camera* const camera = m_camera.Get();
    if (overrideEnabled && desiredAspect != 0.0f && camera) camera->aspect = desiredAspect;
}
