/*
 * Starts shakes and merges the running ones into the camera's view. The Play overloads lead to the
 * one taking a template, which adds the copy to m_activeShakes; a given duration is set afterwards
 * on the returned shake. Stop and StopAll only mark shakes, and ApplyShakes, called from a
 * coroutine at the end of a frame, takes them off the list and destroys them.
 */
#include "character/effects/camera_shake_manager.h"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/scene_service.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

void CameraShakeManager::Describe(engine::TypeBuilder<CameraShakeManager>& type) {
    type.Field("m_shakePrefabs", &CameraShakeManager::m_shakePrefabs);
}

CameraShakeManager* CameraShakeManager::Instance() { return engine::SceneService<CameraShakeManager>::Current(); }

void CameraShakeManager::Awake() {
    engine::SceneService<CameraShakeManager>::Register(*this);
    m_camera = gameObject().GetComponent<engine::Camera>();
}

void CameraShakeManager::OnEnable() { StartCoroutine(ShakeEveryFrame()); }

// A view matrix set by ApplyShakes overrides the automatic one until it is reset.
void CameraShakeManager::OnDisable() { RestoreCamera(); }

void CameraShakeManager::OnDestroy() { engine::SceneService<CameraShakeManager>::Unregister(*this); }

engine::Routine CameraShakeManager::ShakeEveryFrame() {
    while (true) {
        co_await engine::WaitForEndOfFrame();
        ApplyShakes();
    }
}

CameraShake* CameraShakeManager::Play(const int index) {
    // The range is checked before the cast, since -1 as std::size_t would be a huge index. An
    // empty slot also gives null and takes the same warning path.
    const bool known = index >= 0 && index < static_cast<int>(m_shakePrefabs.size());
    const engine::GameObject* source = known ? m_shakePrefabs[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!source) {
        engine::Log::Warning("CameraShakeManager on '" + gameObject().name() + "' has no shake " + std::to_string(index));
        return nullptr;
    }
    return Play(*source);
}

CameraShake* CameraShakeManager::Play(const engine::GameObject& shakeTemplate) {
    engine::World& world = gameObject().world();
    engine::GameObject* const made = world.Instantiate(shakeTemplate, &transform());
    CameraShake* const shake = made ? made->GetComponent<CameraShake>() : nullptr;
    if (!shake) {
        engine::Log::Warning("Shake template '" + shakeTemplate.name() + "' has no CameraShake");
        // The copy is already in the world under this object, so it is removed rather than left
        // behind.
        if (made) world.Destroy(made);
        return nullptr;
    }
    m_activeShakes.emplace_back(shake);
    return shake;
}

CameraShake* CameraShakeManager::Play(const int index, const float duration) {
    CameraShake* const shake = Play(index);
    if (shake) shake->SetDuration(duration);
    return shake;
}

CameraShake* CameraShakeManager::Play(const engine::GameObject& shakeTemplate, const float duration) {
    CameraShake* const shake = Play(shakeTemplate);
    if (shake) shake->SetDuration(duration);
    return shake;
}

CameraShake* CameraShakeManager::Play(const std::string_view name) {
    const engine::GameObject* const source = gameObject().world().resources().LoadTemplate(name);
    return source ? Play(*source) : nullptr;
}

void CameraShakeManager::Stop(CameraShake* shake, const bool immediate) {
    if (shake) shake->Finish(immediate);
}

void CameraShakeManager::StopAll(const bool immediate) {
    for (const engine::Ref<CameraShake>& shake : m_activeShakes) Stop(shake.Get(), immediate);
}

void CameraShakeManager::ApplyShakes() {
    glm::mat4 combined(1.0f);
    // Newest first; a shake that is done (or gone) leaves the list.
    for (std::size_t i = m_activeShakes.size(); i-- > 0;) {
        CameraShake* const shake = m_activeShakes[i].Get();
        if (shake) combined = combined * shake->Matrix();
        if (shake && !shake->IsDone()) continue;
        // Walking down from the end keeps the indices still to be visited valid after an erase.
        m_activeShakes.erase(m_activeShakes.begin() + static_cast<std::ptrdiff_t>(i));
        if (shake) gameObject().world().Destroy(&shake->gameObject());
        // Matters when the list runs empty, as no matrix is set then; with shakes left, the one
        // set below replaces this reset.
        RestoreCamera();
    }
    if (m_activeShakes.empty()) return;
    engine::Camera* const view = m_camera.Get();
    // Tested after the loop, so ended shakes are removed even without a camera.
    if (!view) return;
    // Read from right to left, a world point goes into this object's space, has its z flipped for
    // a view that looks along negative z, and is then shaken, oldest shake first.
    combined = combined * glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    view->SetWorldToCameraMatrix(combined * transform().worldToLocalMatrix());
}

void CameraShakeManager::RestoreCamera() {
    if (engine::Camera* const view = m_camera.Get()) view->ResetWorldToCameraMatrix();
}
