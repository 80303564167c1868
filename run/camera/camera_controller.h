#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/physics/collision.h"
#include "foundation/events/callback.h"
#include "run/camera/camera_configuration.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class CameraShakeManager;
class ZorvikCharacter;

// The camera rig of a run scene. It follows one runner along the path: rigidly at the preset's
// offset along the path, on the centre line sideways until the runner strays beyond the side
// threshold, on the floor under the runner vertically until the runner climbs or drops far
// enough, and always below ceilings. Events switch the preset (jetpack, race boost and finish,
// bonus chest); offset, tilt and field of view glide to it. Hits of its runner and race stuns
// shake the camera.
class CameraController : public engine::Component {
    ENGINE_COMPONENT(CameraController)
public:
    // Preset indexes the game selects.
    static constexpr int kRunningPreset = 0;
    static constexpr int kBoostPreset = 1;
    static constexpr int kFinishPreset = 3;
    static constexpr int kBonusChestPreset = 4;
    static constexpr int kImpactShake = 0;
    // Height of the probes' start above (floor) and below (ceiling) the target.
    static constexpr float kProbeOffset = 0.2f;
    static constexpr float kGlideTime = 1.0f;
    static constexpr float kSideSmoothTime = 0.1f;
    static constexpr float kMinGlideDistanceSquared = 1e-10f;

    static void Describe(engine::TypeBuilder<CameraController>& type);

    // Follows character (and followTarget, or the runner's own transform when null).
    void Initialize(ZorvikCharacter* character, engine::Transform* followTarget);
    // Preset 0 at once, without a glide.
    void ResetCameraIndex();
    void OnLose();

    const CameraConfiguration& currentConfiguration() const;
    int currentIndex() const { return m_currentIndex; }
    CameraShakeManager* cameraShakeManager();
    engine::Camera* camera();
    ZorvikCharacter* character() const { return m_character.Get(); }
    bool followCharacter() const { return m_followCharacter; }
    bool snapToCharacterY() const { return m_snapToCharacterY; }
    float floorLevel() const { return m_floorLevel; }
    const engine::Vector3& currTargetOffset() const { return m_currTargetOffset; }
    const engine::Vector3& currTargetRotation() const { return m_currTargetRot; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void Subscribe(bool add);
    void SelectPreset(int index);
    void Glide(float deltaTime);
    void Follow(float deltaTime);
    void ProbeFloor();
    float CeilingLimit() const;
    bool IsBoundRunner(const ZorvikCharacter* character) const { return character && character == m_character.Get(); }
    void OnCollision(const engine::Collision& collision);
    void OnStunned(ZorvikCharacter* character);
    void OnSpeedBoostStart(ZorvikCharacter* character);
    void OnSpeedBoostEnd(ZorvikCharacter* character);
    void OnReachedFinishLine(ZorvikCharacter* character);
    void OnBonusChest(const Callback<>& callback, float offset);
    engine::Routine WaitForBonusChestOffset(Callback<> callback, float offset);
    void Shake();

    int m_floorLayers = 0;
    float m_floorCheckDistance = 0.8f;
    int m_ceilLayers = 0;
    float m_ceilCheckDistance = 4.0f;
    float m_floorLevel = 0.0f;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> m_followTarget;  // its transform is followed
    engine::Ref<ZorvikCharacter> m_character;
    engine::Ref<CameraShakeManager> m_cameraShakeManager;
    bool m_snapToCharacterY = false;
    bool m_followCharacter = false;
    engine::Vector3 m_currSmoothVel{0.0f};
    engine::Vector3 m_currSmoothVelSide{0.0f};
    engine::Vector3 m_currSmoothVelTargetOffset{0.0f};
    engine::Vector3 m_currSmoothVelTargetRot{0.0f};
    float m_currSmoothVelTargetFov = 0.0f;
    engine::Vector3 m_currTargetOffset{0.0f};
    engine::Vector3 m_currTargetRot{0.0f};
    int m_currentIndex = 0;
    std::vector<CameraConfiguration> m_cameraConfigurations;
};
