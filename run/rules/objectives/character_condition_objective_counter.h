#pragma once

#include "engine/core/object.h"
#include "foundation/keys/character_type.h"
#include "run/rules/objectives/objective_counter.h"

class GameRules;

// Counts only while the current rules' runner is of one character. It does not freeze in bonus
// sections; an object handed to AddOne counts whatever the runner.
class CharacterConditionObjectiveCounter : public ObjectiveCounter {
    ENGINE_COMPONENT(CharacterConditionObjectiveCounter)
public:
    static void Describe(engine::TypeBuilder<CharacterConditionObjectiveCounter>& type);

    CharacterType characterType() const { return m_characterType; }
    void SetCharacterType(CharacterType type) { m_characterType = type; }

    // Takes the current rules; subscribes nothing.
    void Awake() override;
    void OnDestroy() override {}

    using ObjectiveCounter::AddOne;
    using ObjectiveCounter::AddQuantity;
    using ObjectiveCounter::SetQuantity;
    void AddQuantity(float value) override;
    void SetQuantity(float value) override;
    void AddOne(engine::GameObject* object) override;

private:
    bool RunnerMatches() const;

    CharacterType m_characterType{};
    engine::Ref<GameRules> m_gameRules;
};
