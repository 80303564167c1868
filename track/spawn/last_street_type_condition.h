#pragma once

#include "engine/core/type_registry.h"
#include "track/environment/enviroment_type.h"
#include "track/spawn/spawn_script_condition.h"

// Complies once the script has placed a street whose type the mask contains.
class LastStreetTypeCondition : public SpawnScriptCondition {
    ENGINE_COMPONENT(LastStreetTypeCondition)
public:
    const EnviromentType& enviromentTypeMask() const { return m_enviromentTypeMask; }
    void SetEnviromentTypeMask(const EnviromentType& mask) { m_enviromentTypeMask = mask; }

    bool ConditionComplies(const SpawnScript& script) const override;

    static void Describe(engine::TypeBuilder<LastStreetTypeCondition>& type);

private:
    EnviromentType m_enviromentTypeMask;
};
