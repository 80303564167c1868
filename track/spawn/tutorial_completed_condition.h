#pragma once

#include "engine/core/type_registry.h"
#include "run/rules/tutorial_phase.h"
#include "track/spawn/spawn_script_condition.h"

// Complies once the saved last completed basic tutorial phase is at least the given phase.
class TutorialCompletedCondition : public SpawnScriptCondition {
    ENGINE_COMPONENT(TutorialCompletedCondition)
public:
    bool ConditionComplies(const SpawnScript& script) const override;

    static void Describe(engine::TypeBuilder<TutorialCompletedCondition>& type);

private:
    TutorialPhase m_tutorialPhase = TutorialPhase::Crouch;
};
