/*
 * Start builds the test set-up: a copy of the template under this object, its motor switched off,
 * its distance taken from the path and the camera attached to it. Update then polls the public
 * switches and plays the matching animation on the runner's rig. The double-reward case continues
 * in a routine that outlives the frame. The methods share m_runner, and without a runner they do
 * nothing.
 */
#include "devtools/utilities/character_animation_test.h"

#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "run/camera/camera_controller.h"
#include "run/rules/levels/level.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"

// The registered names are the public fields, which are the inputs of the test; m_runner is left
// out because Start finds it on the new instance.
void CharacterAnimationTest::Describe(engine::TypeBuilder<CharacterAnimationTest>& type) {
    type.Field("charToTest", &CharacterAnimationTest::charToTest)
        .Field("gameCamera", &CharacterAnimationTest::gameCamera)
        .Field("m_timeScale", &CharacterAnimationTest::m_timeScale)
        .Field("testHighscore", &CharacterAnimationTest::testHighscore)
        .Field("testGameOver", &CharacterAnimationTest::testGameOver)
        .Field("testDoubleCoins", &CharacterAnimationTest::testDoubleCoins)
        .Field("testFinishMission", &CharacterAnimationTest::testFinishMission);
}

void CharacterAnimationTest::Start() {
    const engine::GameObject* const source = charToTest.Get();
    if (!source) return;
    engine::GameObject* const instance = engine::Instantiate(*source, &transform());
    ExtensionMethods::ResetTransformation(instance->transform());
    m_runner = instance->GetComponent<ZorvikCharacter>();
    ZorvikCharacter* const runner = m_runner.Get();
    if (!runner) return;
    // The motor goes off before the runner is given its distance and camera, so it stands still
    // for the animations.
    SetMotorOn(false);
    if (const PathController* const path = PathController::Instance()) {
        // The distance is looked up from where the runner stands, so that it agrees with its
        // position on the path. With no path controller it keeps the value it had.
        runner->SetCurrentDistance(path->GetDistance(runner->transform().position()));
    }
    // A camera assigned beforehand wins; the search is a fallback, and with no camera found the
    // in-game event is not sent either.
    if (!gameCamera.Get()) gameCamera = engine::FindObjectOfType<CameraController>();
    if (CameraController* const camera = gameCamera.Get()) {
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
        camera->Initialize(runner, &runner->transform());
    }
}

// Switches the motor's object and its body together, in opposite senses: motor on means a body
// moved by physics, motor off means a kinematic one. It does nothing when there is no runner or no
// motor.
void CharacterAnimationTest::SetMotorOn(const bool on) const {
    const ZorvikCharacter* const runner = m_runner.Get();
    KinematicRigidbodyCharacterMotor* const motor = runner ? runner->motor() : nullptr;
    if (!motor) return;
    motor->gameObject().SetActive(on);
    if (engine::Rigidbody* const body = motor->rigidbody()) body->SetIsKinematic(!on);
}

void CharacterAnimationTest::Update() {
    ZorvikCharacter* const runner = m_runner.Get();
    ZK::CharacterArmature* const rig = runner ? runner->armature() : nullptr;
    // Returning before the switches are read leaves them set, so a request made without a rig
    // waits until there is one.
    if (!rig) return;
    if (testHighscore) {
        // Clearing the switch first makes it act once per setting. The tests are separate ifs, so
        // several switches set in the same frame are all handled, from top to bottom.
        testHighscore = false;
        // The time scale is global and stays at this value after the animation.
        engine::Time::SetTimeScale(m_timeScale);
        rig->PlayRecordAnimation();
    }
    if (testGameOver) {
        testGameOver = false;
        engine::Time::SetTimeScale(m_timeScale);
        rig->PlaySadAnimation();
    }
    if (testDoubleCoins) {
        testDoubleCoins = false;
        engine::Time::SetTimeScale(m_timeScale);
        rig->PlaySadAnimation();
        // The sad animation starts now and the reward follows from the routine, so the two can be
        // seen in sequence.
        StartCoroutine(DoubleRewardLater());
    }
    if (testFinishMission) {
        testFinishMission = false;
        engine::Time::SetTimeScale(m_timeScale);
        // This is the one case that turns the motor on, and it stays on afterwards.
        SetMotorOn(true);
        rig->PlayMissionCompletedAnimation();
        // There is no level to report here; the scene's level, when it has one, stands in.
        Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionCompleted,
                                     engine::FindObjectOfType<Level>());
    }
}

engine::Routine CharacterAnimationTest::DoubleRewardLater() {
    float waited = 0.0f;
    while (waited < 1.0f) {
        co_await engine::WaitForNextFrame();
        // Counting unscaled time keeps the wait at about one real second whatever m_timeScale is;
        // at a scale of 0.1, scaled time would need ten.
        waited += engine::Time::unscaledDeltaTime();
    }
    // The runner is fetched again after the wait, since it may have gone during the frames in
    // between.
    const ZorvikCharacter* const runner = m_runner.Get();
    if (!runner) co_return;
    if (ZK::CharacterArmature* const rig = runner->gameObject().GetComponentInChildren<ZK::CharacterArmature>()) {
        rig->PlayDoubleRewardAnimation();
    }
}
