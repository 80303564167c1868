/*
 * Keeps the references that derived spawners work with. The check transform is held as a handle to
 * its object and turned back into a transform on each request, so a caller has to expect null
 * there.
 */
#include "track/spawners/spawner.h"

#include "engine/core/log.h"
#include "run/runner/zorvik_character.h"
#include "track/registry/prefab_manager.h"
#include "track/street/street_controller.h"
#include "track/track_texts.h"

void Spawner::Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) {
    m_characterController = runner;
    // Without a runner an earlier check transform stays in place, while the runner handle above
    // has already been overwritten with null.
    if (runner) m_checkTransform = &runner->gameObject();
    m_prefabManager = prefabManager;
}

void Spawner::ResetSpawner() { engine::Log::Info(TrackTexts::kBaseSpawnerReset); }

engine::Transform* Spawner::checkTransform() const {
    engine::GameObject* object = m_checkTransform.Get();
    return object ? &object->transform() : nullptr;
}

void Spawner::SetCheckTransform(engine::Transform* transform) {
    m_checkTransform = transform ? &transform->gameObject() : nullptr;
}

void Spawner::SetCharacterController(ZorvikCharacter* runner) {
    engine::Log::Info(TrackTexts::kCharacterControllerSet);
    m_characterController = runner;
}

void Spawner::Describe(engine::TypeBuilder<Spawner>& type) {
    type.Field("m_allowedConsecutiveCount", &Spawner::m_allowedConsecutiveCount).Field("isPaused", &Spawner::m_isPaused);
}
