/*
 * Checks a counter that accepts plain additions and set quantities only while the runner is the
 * chosen character. The runner is switched during the test to show that the check is made at the
 * time of counting.
 */
#include "run/rules/objectives/character_condition_objective_counter.h"

#include "objectives_fixture.h"

namespace {

class CharacterCondition : public test::ObjectivesTest {};

TEST_F(CharacterCondition, CountsOnlyWithTheChosenRunnerAndIgnoresBonusSections) {
    rules->runner->SetCharacterType(CharacterType::Dori);
    auto* const counter = Counter<CharacterConditionObjectiveCounter>();
    counter->SetCharacterType(CharacterType::Dori);
    counter->AddOne();
    counter->AddQuantity(2);
    counter->SetQuantity(5.0f);
    EXPECT_FLOAT_EQ(counter->quantity(), 5.0f);
    // Entering a bonus section does not pause this counter, so 5 becomes 6.
    Messenger::Broadcast<>(TovoEvent::BonusEvents::EnterBonus);
    counter->AddOne();
    EXPECT_FLOAT_EQ(counter->quantity(), 6.0f) << "no freezing";

    rules->runner->SetCharacterType(CharacterType::Ruv);
    counter->AddOne();
    counter->AddQuantity(3.0f);
    counter->SetQuantity(20);
    EXPECT_FLOAT_EQ(counter->quantity(), 6.0f);
    // The overload that takes an object skips the character check, so it counts even though the
    // runner is now Ruv.
    counter->AddOne(&counter->gameObject());
    EXPECT_FLOAT_EQ(counter->quantity(), 7.0f) << "an object counts whatever the runner";
    Messenger::Broadcast<>(TovoEvent::BonusEvents::ExitBonus);
}

TEST_F(CharacterCondition, CountsNothingWithoutARunner) {
    // With no runner there is no character to match, so nothing is counted.
    rules->runner = nullptr;
    auto* const counter = Counter<CharacterConditionObjectiveCounter>();
    counter->AddOne();
    EXPECT_FLOAT_EQ(counter->quantity(), 0.0f);
}

}  // namespace
