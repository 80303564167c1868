/*
 * Checks CharacterController against a small object tree shaped like a board character. Calls on
 * the root must set parameters on the animator one level down and colours on the renderers two
 * levels down. The tests also pin down which of the looked-up parts are searched for again and
 * which are remembered.
 */
#include "minigame/character/character_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator_controller.h"
#include "engine/core/random.h"
#include "minigame/character/follower.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::CharacterController;
using Zorvik::MiniGame::Follower;

// A board character as the templates build it: the controller on the root, the animation state
// machine and two renderers below it.
class BoardCharacter : public test::MiniGameWorld {
protected:
    BoardCharacter() {
        root = world.CreateGameObject("Character");
        engine::GameObject* const body = world.CreateGameObject("Body");
        body->transform().SetParent(&root->transform(), false);
        animator = body->AddComponent<engine::Animator>();
        animator->SetController(world.resources().Load<engine::AnimatorController>("Animators/MiniGame/Character"));
        for (const char* name : {"Left", "Right"}) {
            engine::GameObject* const part = world.CreateGameObject(name);
            part->transform().SetParent(&body->transform(), false);
            renderers.push_back(part->AddComponent<engine::MeshRenderer>());
        }
        // Added last, so whenever the controller searches for its animator and renderers, they
        // already exist below it.
        controller = root->AddComponent<CharacterController>();
    }

    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::MeshRenderer*> renderers;
    CharacterController* controller = nullptr;
};

TEST_F(BoardCharacter, TriggersReachTheAnimatorBelow) {
    // The parameters read by these tests belong to the loaded state machine, so the test stops
    // here if it did not load.
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(controller->animator(), animator);
    struct Case {
        const char* trigger;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // controller is passed in.
        void (*play)(CharacterController&);
    };
    const Case cases[] = {
        {"grabbed", [](CharacterController& c) { c.PlayGrabbed(); }},
        {"isMoved", [](CharacterController& c) { c.PlayMove(2); }},
        {"dead", [](CharacterController& c) { c.Dead(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        // Cleared first, so that a trigger left set earlier cannot make the check pass.
        animator->ResetTrigger(c.trigger);
        c.play(*controller);
        // Read before any frame runs, while no transition has had the chance to consume the
        // trigger.
        EXPECT_TRUE(animator->GetBool(c.trigger));
    }
    // The value comes from PlayMove(2); the later Dead call leaves it alone.
    EXPECT_EQ(animator->GetInteger("random"), 2);
}

TEST_F(BoardCharacter, ARandomMoveIsOneOfThree) {
    // A fixed seed makes the draws repeatable. With three equally likely values, 200 draws would
    // practically never miss one.
    engine::Random::InitState(11);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        controller->PlayMove(CharacterController::kRandomMove);
        seen.insert(animator->GetInteger("random"));
    }
    // Comparing whole sets proves two things at once: 0, 1 and 2 all turn up, and nothing outside
    // them does.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(BoardCharacter, PartsAreLookedUpAgainOnceGoneAndRenderersOnlyOnce) {
    // Finding nothing must not be remembered, or the follower added on the next line would stay
    // invisible to the controller.
    EXPECT_EQ(controller->follower(), nullptr);
    auto* const follower = root->AddComponent<Follower>();
    EXPECT_EQ(controller->follower(), follower);
    world.Destroy(follower);
    // Destruction takes effect by the end of a frame. After it the controller must report null and
    // not the pointer it returned before.
    Steps(1);
    EXPECT_EQ(controller->follower(), nullptr);

    // This call fixes the list at the two renderers of the fixture, so it has to come before the
    // late one is added.
    EXPECT_EQ(controller->meshRenderer().size(), 2u);
    engine::GameObject* const late = world.CreateGameObject("Late");
    late->transform().SetParent(&root->transform(), false);
    late->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(controller->meshRenderer().size(), 2u);  // renderers added later are not seen

    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    controller->SetMaterialColor(grey);
    // The colour must reach both renderers, although they sit two levels below the controller.
    for (engine::MeshRenderer* const renderer : renderers) EXPECT_EQ(renderer->material().color, grey);
}

}  // namespace
