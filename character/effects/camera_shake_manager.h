#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "character/effects/camera_shake.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/camera.h"

// The shake player of the run camera: each shake is an object template with a CameraShake,
// instantiated under the player's object when it starts and kept in the list of running shakes.
// At the end of every frame the running shakes, newest first, are combined into the view
// matrix of the camera on the same object; a finished shake is destroyed and the camera goes
// back to its automatic view.
class CameraShakeManager : public engine::Component {
    ENGINE_COMPONENT(CameraShakeManager)
public:
    // Index 0 is the impact shake, index 1 the speed shake.
    static constexpr int kImpactShake = 0;
    static constexpr int kSpeedShake = 1;

    static void Describe(engine::TypeBuilder<CameraShakeManager>& type);

    // The last manager created in the current world; null when none lives.
    static CameraShakeManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts the shake template of that index; null (logged) for an index without a template.
    CameraShake* Play(int index);
    // Starts a template; null (logged, the copy removed) when the copy carries no CameraShake.
    CameraShake* Play(const engine::GameObject& shakeTemplate);
    // The same with the shake's duration replaced.
    CameraShake* Play(int index, float duration);
    CameraShake* Play(const engine::GameObject& shakeTemplate, float duration);
    // Loads the template by resource path; null when nothing loads.
    CameraShake* Play(std::string_view name);
    // Asks the shake to finish; nothing for null.
    static void Stop(CameraShake* shake, bool immediate);
    void StopAll(bool immediate);

    // Combines the running shakes into the camera's view (what the end of each frame does).
    void ApplyShakes();

    const std::vector<engine::Ref<CameraShake>>& activeShakes() const { return m_activeShakes; }
    const std::vector<engine::Ref<engine::GameObject>>& shakePrefabs() const { return m_shakePrefabs; }
    void SetShakePrefabs(std::vector<engine::Ref<engine::GameObject>> prefabs) { m_shakePrefabs = std::move(prefabs); }
    engine::Camera* camera() const { return m_camera.Get(); }

private:
    engine::Routine ShakeEveryFrame();
    void RestoreCamera();

    std::vector<engine::Ref<engine::GameObject>> m_shakePrefabs;
    std::vector<engine::Ref<CameraShake>> m_activeShakes;
    engine::Ref<engine::Camera> m_camera;
};
