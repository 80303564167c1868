/*
 * Checks a scripted character animator in two ways. Values set on it are read back through the
 * const ICharacterAnimator interface, and a raised step is followed to the listeners on the
 * animator's own game object. Each test builds its own World, so neither objects nor recorded
 * steps carry over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "foundation/character_seams/character_animator.h"
#include "testing/character/scripted_character_animator.h"
#include "foundation/character_seams/step_event_receiver.h"

namespace {

class StepListener : public engine::Component, public IStepEventReceiver {
    ENGINE_COMPONENT(StepListener)
public:
    // Kept in call order, so a test can check the order and number of steps as well as their
    // layers.
    std::vector<int> layers;
    void PlayStep(int layer) override { layers.push_back(layer); }
};

TEST(ScriptedCharacterAnimator, AnswersWhatTheScriptSet) {
    engine::World world;
    auto* animator = world.CreateGameObject("Rig")->AddComponent<ScriptedCharacterAnimator>();
    const ICharacterAnimator& view = *animator;
    EXPECT_EQ(view.GetInteger(ICharacterAnimator::kAnimationIdParameter), 0);
    // With nothing set, layer 0 reads 1 and other layers 0; the index -1 also reads 0 and is not
    // an error.
    EXPECT_EQ(view.GetLayerWeight(0), 1.0f);
    EXPECT_EQ(view.GetLayerWeight(2), 0.0f);
    EXPECT_EQ(view.GetLayerWeight(-1), 0.0f);

    animator->SetInteger("animationId", 3);
    // Layer 2 is set before layer 1, so the weights must be kept by index and not by order of
    // calls.
    animator->SetLayerWeight(2, 1.0f);
    animator->SetLayerWeight(1, 0.5f);
    EXPECT_EQ(view.GetInteger("animationId"), 3);
    EXPECT_EQ(view.GetLayerWeight(1), 0.5f);
    EXPECT_EQ(view.GetLayerWeight(2), 1.0f);
}

TEST(ScriptedCharacterAnimator, RaisesStepsOnTheReceiversOfItsObject) {
    engine::World world;
    engine::GameObject* rig = world.CreateGameObject("Rig");
    auto* animator = rig->AddComponent<ScriptedCharacterAnimator>();
    auto* first = rig->AddComponent<StepListener>();
    // A second listener on the same object shows that a step does not stop at the first receiver
    // found.
    auto* second = rig->AddComponent<StepListener>();
    auto* elsewhere = world.CreateGameObject("Other")->AddComponent<StepListener>();

    animator->RaiseStep(2);
    animator->RaiseStep(0);
    EXPECT_EQ(first->layers, (std::vector<int>{2, 0}));
    EXPECT_EQ(second->layers, (std::vector<int>{2, 0}));
    EXPECT_TRUE(elsewhere->layers.empty());
}

}  // namespace
