/*
 * Moves a particle system to the pointer and runs it, with its sound, while the UIBrush found by
 * GetComponent reports painting. Start and Update copy the camera and rectangle from that brush;
 * until a camera is there, Update does nothing else. After that, each frame either stops the
 * effect or places the particles and then plays them.
 */
#include "screens/scratch/brush_particles.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"

namespace {

constexpr glm::vec3 kParticlesOutside{-100.0f, -100.0f, 0.0f};

// The first finger, else the mouse.
glm::vec2 PointerPosition() {
    const engine::Input& input = engine::Input::Current();
    return input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
}

}  // namespace

void BrushParticles::Describe(engine::TypeBuilder<BrushParticles>& type) {
    type.Field("m_particlesBrush", &BrushParticles::m_particlesBrush)
        .Field("m_burshAudioSource", &BrushParticles::m_burshAudioSource);
}

void BrushParticles::Start() {
    m_uibrush = GetComponent<UIBrush>();
    TakeFromBrush();
}

// A null camera doubles as the "brush not ready" sign: UIBrush::Start looks up its camera and its
// rectangle in the same call, so both are taken together.
void BrushParticles::TakeFromBrush() {
    const UIBrush* const brush = m_uibrush.Get();
    if (!brush) return;
    m_camera = brush->camera();
    m_rectTranformMask = brush->rectTranformMask();
}

void BrushParticles::Update() {
    // The brush may start after this component.
    if (!m_camera) {
        TakeFromBrush();
        return;
    }
    const UIBrush* const brush = m_uibrush.Get();
    if (!brush || !brush->isPaint()) {
        StopEmitParticles();
        return;
    }
    if (engine::ParticleSystem* const particles = m_particlesBrush.Get()) {
        particles->transform().SetPosition(GetImagePositionGlobal(PointerPosition()));
    }
    PlayEmitParticles();
}

glm::vec3 BrushParticles::GetImagePositionGlobal(const glm::vec2 pointScreen) const {
    const engine::ui::RectTransform* const rect = m_rectTranformMask.Get();
    glm::vec2 local{0.0f};
    if (!rect || !engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, pointScreen, local)) {
        // Off the surface the particles are parked at a fixed far point, not stopped.
        return kParticlesOutside;
    }
    return rect->transform().TransformPoint(glm::vec3(local, 0.0f));
}

void BrushParticles::PlayEmitParticles() {
    engine::ParticleSystem* const particles = m_particlesBrush.Get();
    // Update calls this on each painting frame; the isPlaying test keeps the effect and sound from
    // being restarted every time. Without a particle system the sound stays silent too.
    if (!particles || particles->isPlaying()) return;
    particles->Play();
    if (engine::AudioSource* const audio = m_burshAudioSource.Get()) audio->Play();
}

void BrushParticles::StopEmitParticles() {
    engine::ParticleSystem* const particles = m_particlesBrush.Get();
    if (!particles || !particles->isPlaying()) return;
    particles->Stop();
    if (engine::AudioSource* const audio = m_burshAudioSource.Get()) audio->Stop();
}

void BrushParticles::OnDisable() { StopEmitParticles(); }

void BrushParticles::OnDestroy() { StopEmitParticles(); }
