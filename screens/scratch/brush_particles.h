#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "screens/scratch/ui_brush.h"

// Particles and a scraping sound under the pointer while the scratch surface beside it is
// being scraped.
class BrushParticles : public engine::Component {
    ENGINE_COMPONENT(BrushParticles)
public:
    static void Describe(engine::TypeBuilder<BrushParticles>& type);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The world point under a screen point on the surface's plane; (-100, -100, 0) off it.
    glm::vec3 GetImagePositionGlobal(glm::vec2 pointScreen) const;
    void PlayEmitParticles();
    void StopEmitParticles();

    engine::Ref<engine::ParticleSystem> m_particlesBrush;
    engine::Ref<engine::AudioSource> m_burshAudioSource;

private:
    void TakeFromBrush();

    engine::Ref<UIBrush> m_uibrush;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::ui::RectTransform> m_rectTranformMask;
};
