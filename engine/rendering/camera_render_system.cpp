/*
 * Keeps a world's lists of enabled cameras, renderers, particle systems and lines, and runs the
 * cameras' hooks in the render phase. The lists hold plain pointers without owning them, so an
 * object must be removed before it is destroyed. Adding twice keeps one entry, and removing an
 * absent one does nothing.
 */
#include "engine/rendering/camera_render_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/rendering/camera.h"

namespace engine {

CameraRenderSystem::CameraRenderSystem(World& world) : m_world(world) {}

// Leaves the world's system list, so that the world does not keep a reference to a destroyed
// system.
CameraRenderSystem::~CameraRenderSystem() { m_world.RemoveSystem(*this); }

void CameraRenderSystem::Add(Camera& camera) {
    if (std::find(m_cameras.begin(), m_cameras.end(), &camera) == m_cameras.end()) m_cameras.push_back(&camera);
    // Runs for each camera added, not just the first.
    m_world.AddSystem(*this);
}

void CameraRenderSystem::Remove(const Camera& camera) { std::erase(m_cameras, &camera); }

void CameraRenderSystem::AddRenderer(MeshRenderer& renderer) {
    if (std::find(m_renderers.begin(), m_renderers.end(), &renderer) == m_renderers.end()) {
        m_renderers.push_back(&renderer);
    }
}

void CameraRenderSystem::RemoveRenderer(const MeshRenderer& renderer) { std::erase(m_renderers, &renderer); }

void CameraRenderSystem::AddParticleSystem(ParticleSystem& system) {
    if (std::find(m_particleSystems.begin(), m_particleSystems.end(), &system) == m_particleSystems.end()) {
        m_particleSystems.push_back(&system);
    }
}

void CameraRenderSystem::RemoveParticleSystem(const ParticleSystem& system) { std::erase(m_particleSystems, &system); }

void CameraRenderSystem::AddLineRenderer(LineRenderer& line) {
    if (std::find(m_lineRenderers.begin(), m_lineRenderers.end(), &line) == m_lineRenderers.end()) {
        m_lineRenderers.push_back(&line);
    }
}

void CameraRenderSystem::RemoveLineRenderer(const LineRenderer& line) { std::erase(m_lineRenderers, &line); }

Camera* CameraRenderSystem::FirstTagged(std::string_view tag) const {
    // The list is in enabling order, so of several cameras with the tag the one enabled earliest
    // wins.
    for (Camera* camera : m_cameras) {
        if (camera->gameObject().CompareTag(tag)) return camera;
    }
    return nullptr;
}

void CameraRenderSystem::Render() {
    // Hooks may enable, disable or destroy cameras: render the ones enabled when the phase began.
    m_frame.clear();
    for (Camera* camera : m_cameras) m_frame.emplace_back(camera);
    for (const Ref<Camera>& camera : m_frame) {
        // A camera destroyed by an earlier hook tests as null and a disabled one is skipped; one
        // enabled by a hook waits for the next phase.
        if (camera && camera->isActiveAndEnabled()) camera->Render();
    }
    // Drops the handles but keeps the vector's storage for the next frame.
    m_frame.clear();
}

}  // namespace engine
