#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/rules/revive_type.h"

namespace UI {
class GUIBase;
}
namespace ZK {
class CharacterArmature;
}
class KinematicRigidbodyCharacterMotor;

// The runner's input on a balance section: a tilt that random noise pushes away from upright,
// taps on the left or right half of the screen push back, the runner's collider turns with at
// once and the rig and indicator follow at 0.01 a frame; the animated tilt reaching +-1 is a
// fall that loses the run.
class CharacterBalanceInput : public engine::Component {
    ENGINE_COMPONENT(CharacterBalanceInput)
public:
    // Each frame the rig and the indicator move this much toward the tilt.
    static constexpr float kAnimationStep = 0.01f;
    static constexpr float kMaxTilt = 1.1f;
    static constexpr float kFallTilt = 1.0f;
    static constexpr float kStartTilt = 0.1f;
    static constexpr float kColliderDegrees = -40.0f;
    static constexpr float kIndicatorDegrees = -43.0f;
    // The growth of a repeated step of GetBalanceTiltStep.
    static constexpr float kRepeatedStepGrowth = 0.15f;

    static void Describe(engine::TypeBuilder<CharacterBalanceInput>& type);

    // Subscribes OnRevive.
    void Awake() override;
    void OnDestroy() override;
    // Takes the screen, the time scale and the step, then StartBalance.
    void Start() override;
    // Taps and noise, then the tilt animations.
    void Update() override;

    // Upright with no animation running, then a +-0.1 start.
    void StartBalance();
    void EndBalance();
    void MoveLeft(float step);
    void MoveRight(float step);
    void BalanceNoise();
    // Logs, marks the fall and broadcasts Lose; nothing when the current runner is dead.
    void FallBalance();
    void RotateCollider(float tilt) const;
    void UpdateIndicator(float value) const;
    void ShowBalanceIndicator();
    void HideBalanceIndicator();
    void OnRevive(ReviveType reviveType);
    // balanceTiltStep when the side changes, the last result + 0.15 when it repeats.
    float GetBalanceTiltStep(bool right);
    void StartBalanceNoise();
    void SetPreviousInput(std::string name) { previousInput = std::move(name); }
    const std::string& GetPreviousInput() const { return previousInput; }

    void SetArmature(ZK::CharacterArmature* rig);
    void SetMotor(KinematicRigidbodyCharacterMotor* runnerMotor);
    void SetMotorObject(engine::GameObject* object);
    // Set when a tilt animation starts, cleared when one ends (several can run at once).
    bool animating() const { return m_routineRunning; }
    bool fallen() const { return fall; }

    float balanceTilt = 0.0f;
    float balanceTiltStep = 0.25f;
    float maxBalanceNoise = 0.25f;
    float balanceNoiseConstant = 15.0f;
    float allowTouchTime = 0.2f;

private:
    // One tilt animation: the shown value walks from its start to the target.
    struct Sweep {
        float value;
        float target;
        float direction;
        bool fresh;  // started this frame: its first step is done
    };

    void StartSweep(float from, float to);
    // One step of a sweep; false once it passed its target.
    bool StepSweep(Sweep& sweep);
    void ReadTouches();

    engine::Ref<ZK::CharacterArmature> armature;
    engine::Ref<engine::GameObject> motorGO;
    engine::Ref<KinematicRigidbodyCharacterMotor> motor;
    std::string previousInput;
    float screenWidth = 0.0f;
    float screenHalf = 0.0f;
    bool fall = false;
    float originalTimeScale = 1.0f;
    engine::Ref<UI::GUIBase> indicator;
    engine::Ref<engine::GameObject> indicatorHandle;
    float m_allowClick = 0.0f;
    float incrementBalanceTiltStep = 0.0f;
    bool tendency = false;
    bool m_routineRunning = false;
    std::vector<Sweep> m_sweeps;
};
