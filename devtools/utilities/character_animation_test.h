#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

class CameraController;
class ZorvikCharacter;
namespace engine {
class GameObject;
}

// A test of the runner's rig: places a runner from a template with its motor off and plays
// the record, sad, double-reward and mission-completed animations on one-shot switches.
class CharacterAnimationTest : public engine::Component {
    ENGINE_COMPONENT(CharacterAnimationTest)
public:
    static void Describe(engine::TypeBuilder<CharacterAnimationTest>& type);

    void Start() override;
    void Update() override;

    ZorvikCharacter* runner() const { return m_runner.Get(); }

    engine::Ref<engine::GameObject> charToTest;
    engine::Ref<CameraController> gameCamera;
    float m_timeScale = 1.0f;
    bool testHighscore = false;
    bool testGameOver = false;
    bool testDoubleCoins = false;
    bool testFinishMission = false;

private:
    void SetMotorOn(bool on) const;
    engine::Routine DoubleRewardLater();

    engine::Ref<ZorvikCharacter> m_runner;
};
