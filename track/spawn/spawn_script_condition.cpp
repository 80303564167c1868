/*
 * Answers true without reading the script; derived conditions override it.
 */
#include "track/spawn/spawn_script_condition.h"

bool SpawnScriptCondition::ConditionComplies(const SpawnScript& /*script*/) const { return true; }
