/*
 * Ties a spawn condition to saved tutorial progress, whatever the script's own state.
 */
#include "track/spawn/tutorial_completed_condition.h"

#include "foundation/config/configuration.h"

bool TutorialCompletedCondition::ConditionComplies(const SpawnScript& /*script*/) const {
    // Compared as integers, so the enum's order counts: an equal or later phase complies.
    return Configuration::lastCompletedBasicTutorialPhase() >= static_cast<int>(m_tutorialPhase);
}

void TutorialCompletedCondition::Describe(engine::TypeBuilder<TutorialCompletedCondition>& type) {
    type.Base<SpawnScriptCondition>().Field("m_tutorialPhase", &TutorialCompletedCondition::m_tutorialPhase);
}
