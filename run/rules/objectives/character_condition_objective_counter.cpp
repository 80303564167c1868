/*
 * Passes quantities on to ObjectiveCounter only while the runner's type equals m_characterType.
 * The rules are taken once, in Awake, but their runner is looked up at each call, so a change of
 * character takes effect at once.
 */
#include "run/rules/objectives/character_condition_objective_counter.h"

#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

void CharacterConditionObjectiveCounter::Describe(engine::TypeBuilder<CharacterConditionObjectiveCounter>& type) {
    type.Base<ObjectiveCounter>().Field("m_characterType", &CharacterConditionObjectiveCounter::m_characterType);
    DescribeOperations(type);
}

void CharacterConditionObjectiveCounter::Awake() { m_gameRules = GameRules::current(); }

// Missing rules or a missing runner is no match, and the quantity is dropped.
bool CharacterConditionObjectiveCounter::RunnerMatches() const {
    const GameRules* const rules = m_gameRules.Get();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    return runner && runner->characterType() == m_characterType;
}

void CharacterConditionObjectiveCounter::AddQuantity(const float value) {
    if (RunnerMatches()) ObjectiveCounter::AddQuantity(value);
}

void CharacterConditionObjectiveCounter::SetQuantity(const float value) {
    if (RunnerMatches()) ObjectiveCounter::SetQuantity(value);
}

// Names the base method, which bypasses the runner check in this class's own AddQuantity.
void CharacterConditionObjectiveCounter::AddOne(engine::GameObject* /*object*/) { ObjectiveCounter::AddQuantity(1.0f); }
