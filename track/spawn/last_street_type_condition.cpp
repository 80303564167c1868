/*
 * Tests the type of the script's last street, which may be a transition street, against an
 * authored mask.
 */
#include "track/spawn/last_street_type_condition.h"

#include "track/spawn/spawn_script.h"
#include "track/street/street_controller.h"

bool LastStreetTypeCondition::ConditionComplies(const SpawnScript& script) const {
    const StreetController* last = script.lastStreet();
    // Before any street was handed out there is none to test, and the condition fails.
    return last && m_enviromentTypeMask.Contains(last->enviromentType());
}

void LastStreetTypeCondition::Describe(engine::TypeBuilder<LastStreetTypeCondition>& type) {
    type.Base<SpawnScriptCondition>().Field("enviromentTypeMask", &LastStreetTypeCondition::m_enviromentTypeMask);
}
