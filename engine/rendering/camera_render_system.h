#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_system.h"
#include "engine/rendering/shader_globals.h"

namespace engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class World;

// Renders the enabled cameras of its world in the render phase, in the order they were enabled.
// Each world owns one (World::rendering); it joins the world's systems when its first camera is
// enabled.
class CameraRenderSystem final : public WorldSystem {
public:
    explicit CameraRenderSystem(World& world);
    ~CameraRenderSystem() override;
    CameraRenderSystem(const CameraRenderSystem&) = delete;
    CameraRenderSystem& operator=(const CameraRenderSystem&) = delete;

    void Add(Camera& camera);
    void Remove(const Camera& camera);
    Camera* FirstTagged(std::string_view tag) const;
    // Enabled cameras, in the order they were enabled (what a window backend draws).
    const std::vector<Camera*>& cameras() const { return m_cameras; }

    // Enabled mesh renderers, in the order they were enabled (what a window backend draws).
    void AddRenderer(MeshRenderer& renderer);
    void RemoveRenderer(const MeshRenderer& renderer);
    const std::vector<MeshRenderer*>& renderers() const { return m_renderers; }
    // Enabled particle systems, in the order they were enabled.
    void AddParticleSystem(ParticleSystem& system);
    void RemoveParticleSystem(const ParticleSystem& system);
    const std::vector<ParticleSystem*>& particleSystems() const { return m_particleSystems; }

    // Enabled line renderers, in the order they were enabled.
    void AddLineRenderer(LineRenderer& line);
    void RemoveLineRenderer(const LineRenderer& line);
    const std::vector<LineRenderer*>& lineRenderers() const { return m_lineRenderers; }

    ShaderGlobals& shaderGlobals() { return m_shaderGlobals; }
    const ShaderGlobals& shaderGlobals() const { return m_shaderGlobals; }

    // Set by a backend that draws the cameras into pixels (the window); headless none does.
    bool drawsPixels() const { return m_drawsPixels; }
    void SetDrawsPixels(bool draws) { m_drawsPixels = draws; }

    void Render() override;

private:
    World& m_world;
    std::vector<Camera*> m_cameras;      // enabled
    std::vector<MeshRenderer*> m_renderers;  // enabled
    std::vector<ParticleSystem*> m_particleSystems;  // enabled
    std::vector<LineRenderer*> m_lineRenderers;      // enabled
    ShaderGlobals m_shaderGlobals;
    std::vector<Ref<Camera>> m_frame;    // this frame's cameras; reused
    bool m_drawsPixels = false;
};

}  // namespace engine
