/*
 * Sets key states on the world's input, steps frames and checks the runner: held keys through its
 * velocity, single presses through the journal's events. The fixture lets the runner settle and
 * then clears the journal, so the tests count only what their own keys cause. A key change is
 * checked only after a frame has been stepped.
 */
#include "run/runner/character_keyboard_input.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "runner_fixture.h"

namespace {

using engine::KeyCode;

// The key input on a runner standing on a street, its runner set as a template sets it.
class CharacterKeyboardInputTest : public test::RunnerTest {
protected:
    CharacterKeyboardInputTest() : input(world.input()) {
        Street(200.0f);
        SpawnRunner();
        auto* keys = runner->gameObject().AddComponent<CharacterKeyboardInput>();
        // The field is found by its string name, so renaming m_character breaks this lookup at run
        // time, not at compile time.
        const engine::FieldInfo* field =
            engine::TypeRegistry::Instance().Get<CharacterKeyboardInput>()->FindField("m_character");
        EXPECT_TRUE(field->set(*keys, std::any(engine::Ref<ZorvikCharacter>(runner))));
        Steps(5);
        journal.Clear();
    }
    // Holds the key for one frame and leaves it up for another, so a second Press of the same key
    // is a new press.
    void Press(KeyCode key) {
        input.SetKey(key, true);
        Steps(1);
        input.SetKey(key, false);
        Steps(1);
    }

    engine::Input& input;
    test::EventJournal journal;
};

TEST_F(CharacterKeyboardInputTest, HeldKeysSetTheMotorsSidewaysAndForwardVelocity) {
    struct Case {
        KeyCode first;
        KeyCode second;
        float x;
        float z;
    };
    const Case cases[] = {
        {KeyCode::A, KeyCode::None, -1.0f, 0.0f},
        {KeyCode::D, KeyCode::W, 1.0f, 1.0f},
        {KeyCode::A, KeyCode::D, -1.0f, 0.0f},  // left wins
        {KeyCode::None, KeyCode::None, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.first) << " " << static_cast<int>(c.second));
        if (c.first != KeyCode::None) input.SetKey(c.first, true);
        if (c.second != KeyCode::None) input.SetKey(c.second, true);
        Steps(1);
        EXPECT_NEAR(runner->velocity().x, c.x, 1e-5f);
        EXPECT_NEAR(runner->velocity().z, c.z, 1e-5f);
        // A key stays down until it is released here; otherwise the next case would inherit it.
        if (c.first != KeyCode::None) input.SetKey(c.first, false);
        if (c.second != KeyCode::None) input.SetKey(c.second, false);
        Steps(1);
    }
}

TEST_F(CharacterKeyboardInputTest, SpaceJumpsAndCCrouchesOrStandsUpAgain) {
    Press(KeyCode::Space);
    EXPECT_EQ(journal.Count("Jumped"), 1);
    Steps(150);
    Press(KeyCode::C);
    EXPECT_EQ(journal.Count("Crouched"), 1);
    EXPECT_TRUE(runner->isCrouching());
    // The crouch began only two frames ago, far less than its 0.75 s limit, so this press is what
    // ends it.
    Press(KeyCode::C);
    EXPECT_FALSE(runner->isCrouching());
    EXPECT_EQ(journal.Count("Crouched"), 1);
}

}  // namespace
