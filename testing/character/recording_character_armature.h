#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character/armature/character_armature.h"
#include "engine/core/type_registry.h"

// A stand-in rig that records the calls the runner makes, in order, and the last movement
// state fed to it, instead of driving an animator; tests and headless scenes read them. An
// intro ends as soon as it is asked to end.
class RecordingCharacterArmature : public ZK::CharacterArmature {
    ENGINE_COMPONENT(RecordingCharacterArmature)
public:
    static void Describe(engine::TypeBuilder<RecordingCharacterArmature>& type);

    void SetRandomJump() override;
    void SetRandomSlide() override;
    void SetRandomLaneSwitch() override;
    void PlayLaneSwitchAnimation() override;
    void Crash(float sideImpact, float forwardImpact) override;
    void ResetCrashState() override;
    void BeginIntroAnimation() override;
    void EndIntroAnimation(std::optional<Callback<>> callback) override;

    void SetMaxLaneSwitchVelocity(float velocity) override { m_recordedMaxLaneSwitchVelocity = velocity; }
    void SetMovementLocalVelocity(const engine::Vector3& velocity) override { m_movementLocalVelocity = velocity; }
    void SetVerticalPose(float pose) override { m_verticalPose = pose; }
    void SetGroundState(float state) override { m_groundState = state; }

    // The names of the calls in order ("SetRandomJump", "Crash" ...).
    const std::vector<std::string>& calls() const { return m_calls; }
    int CountOf(std::string_view call) const;
    void ClearCalls() { m_calls.clear(); }

    float lastSideImpact() const { return m_lastSideImpact; }
    float lastForwardImpact() const { return m_lastForwardImpact; }
    float maxLaneSwitchVelocity() const { return m_recordedMaxLaneSwitchVelocity; }
    const engine::Vector3& movementLocalVelocity() const override { return m_movementLocalVelocity; }
    float verticalPose() override { return m_verticalPose; }
    float groundState() const override { return m_groundState; }

private:
    void Record(std::string_view call);

    std::vector<std::string> m_calls;
    float m_lastSideImpact = 0.0f;
    float m_lastForwardImpact = 0.0f;
    float m_recordedMaxLaneSwitchVelocity = 0.0f;
    engine::Vector3 m_movementLocalVelocity{0.0f};
    float m_verticalPose = 0.0f;
    float m_groundState = 0.0f;
};
