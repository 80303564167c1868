#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/animation_curve.h"

class ABonusRules;
class Spawner;

// The setting of a bonus section (an object template): the section's spawner and rules
// templates and the runner's speed by distance from the section's start.
class ABonusSetting : public engine::Component {
    ENGINE_COMPONENT(ABonusSetting)
public:
    static void Describe(engine::TypeBuilder<ABonusSetting>& type);

    // Starts the section on the current single-player rules; nothing (logged) without them.
    virtual void Initialize();

    Spawner* spawner() const { return m_Spawner.Get(); }
    void SetSpawner(Spawner* spawner);
    ABonusRules* bonusRules() const { return m_BonusRules.Get(); }
    void SetBonusRules(ABonusRules* rules);
    const engine::AnimationCurve& speedCurve() const { return m_speedCurve; }
    void SetSpeedCurve(engine::AnimationCurve curve) { m_speedCurve = std::move(curve); }

private:
    engine::Ref<Spawner> m_Spawner;
    engine::Ref<ABonusRules> m_BonusRules;
    engine::AnimationCurve m_speedCurve;
};
