#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/pickups/spring.h"

class ABonusSetting;

// A spring that starts a bonus section: the runner touching it hides the in-run pause button
// and hands the section's setting to the single-player rules.
class BonusStateSpring : public Spring {
    ENGINE_COMPONENT(BonusStateSpring)
public:
    static void Describe(engine::TypeBuilder<BonusStateSpring>& type);

    ABonusSetting* bonusSetting() const { return m_BonusSetting.Get(); }
    void SetBonusSetting(ABonusSetting* setting);
    // Only for a collider tagged "Player".
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<ABonusSetting> m_BonusSetting;
};
