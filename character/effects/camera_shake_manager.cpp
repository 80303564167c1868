#include "character/effects/camera_shake_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void CameraShakeManager::Describe(engine::TypeBuilder<CameraShakeManager>& type) {
    type.Field("m_shakePrefabs", &CameraShakeManager::m_shakePrefabs);
}

engine::GameObject* CameraShakeManager::Play(int index) {
    const bool known = index >= 0 && index < static_cast<int>(m_shakePrefabs.size());
    const engine::GameObject* source = known ? m_shakePrefabs[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!source) {
        engine::Log::Warning("CameraShakeManager on '" + gameObject().name() + "' has no shake " + std::to_string(index));
        return nullptr;
    }
    engine::GameObject* shake = gameObject().world().Instantiate(*source, &transform());
    m_activeShakes.emplace_back(shake);
    return shake;
}
