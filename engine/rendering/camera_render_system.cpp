#include "engine/rendering/camera_render_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/rendering/camera.h"

namespace engine {

CameraRenderSystem& CameraRenderSystem::Instance() {
    static CameraRenderSystem system;
    return system;
}

void CameraRenderSystem::Add(Camera& camera) {
    if (std::find(m_cameras.begin(), m_cameras.end(), &camera) == m_cameras.end()) m_cameras.push_back(&camera);
    camera.gameObject().world().AddSystem(*this);
}

void CameraRenderSystem::Remove(const Camera& camera) { std::erase(m_cameras, &camera); }

Camera* CameraRenderSystem::FirstTagged(const World& world, std::string_view tag) const {
    for (Camera* camera : m_cameras) {
        if (&camera->gameObject().world() == &world && camera->gameObject().CompareTag(tag)) return camera;
    }
    return nullptr;
}

void CameraRenderSystem::Render() {
    const World& world = World::Current();
    // Hooks may enable, disable or destroy cameras: render the ones enabled when the phase began.
    m_frame.clear();
    for (Camera* camera : m_cameras) {
        if (&camera->gameObject().world() == &world) m_frame.emplace_back(camera);
    }
    for (const Ref<Camera>& camera : m_frame) {
        if (camera && camera->isActiveAndEnabled()) camera->Render();
    }
    m_frame.clear();
}

}  // namespace engine
