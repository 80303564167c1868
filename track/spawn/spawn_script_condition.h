#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

class SpawnScript;

// A condition that ends a spawn script element before its street count is reached; the base
// always complies.
class SpawnScriptCondition : public engine::Component {
    ENGINE_COMPONENT(SpawnScriptCondition)
public:
    virtual bool ConditionComplies(const SpawnScript& script) const;
};
