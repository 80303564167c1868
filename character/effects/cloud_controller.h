#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/rendering/mesh_renderer.h"

// Drifting clouds that fill the view of the orthographic camera above this component: each
// cloud is a textured quad child that moves along the component's x axis at a speed that
// grows with its size and, once it has left the band, comes back at the far side with a new
// look. Zoom scales all of them smoothly. Cloud sizes and heights follow 2D Perlin noise.
class CloudController : public engine::Component {
    ENGINE_COMPONENT(CloudController)
public:
    static constexpr float kNoiseRow = 13160.4f;

    static void Describe(engine::TypeBuilder<CloudController>& type);

    void Awake() override;
    void Update() override;

    // Scales every cloud so that the zoom goes from globalScale to `scale` in `time` seconds.
    void Zoom(float scale, float time);

    const std::vector<engine::Ref<engine::MeshRenderer>>& activeClouds() const { return m_activeClouds; }
    const std::vector<float>& activeCloudSpeeds() const { return m_activeCloudSpeeds; }
    const engine::Vector2& cameraBounds() const { return m_cameraBounds; }
    float globalScale() const { return m_globalScale; }

private:
    // A size factor from the noise at (_rand, column).
    float SizeFactor(float column) const;
    // The stretched, maybe mirrored scale of a cloud of size factor s.
    engine::Vector3 CloudScale(float s);
    // A new random texture and alpha for the cloud.
    void NewLook(engine::MeshRenderer& cloud);
    void Respawn(std::size_t index);
    engine::Routine ZoomRoutine(float scale, float time);

    int m_cloudNumber = 8;
    float m_minScale = 0.5f;
    float m_maxScale = 2.0f;
    float m_minAspectFactor = 1.0f;
    float m_maxAspectFactor = 1.8f;
    float m_maxSpeed = 0.2f;
    bool m_canFlipH = true;
    bool m_canFlipV = false;
    std::vector<std::string> m_cloudSprites;  // texture resource paths
    engine::Color m_spriteColor = engine::Color::white();
    float m_minAlpha = 0.8f;
    float m_maxAlpha = 1.0f;
    float m_length = 25.0f;
    float m_height = 12.0f;
    float m_globalScale = 1.0f;
    std::vector<engine::Ref<engine::MeshRenderer>> m_activeClouds;
    std::vector<float> m_activeCloudSpeeds;
    float m_rand = kNoiseRow;
    float m_curr = 0.0f;
    engine::Vector2 m_cameraBounds{0.0f};
};
