#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// When destroyed, hands the listed children to `m_newParent` (the scene root when none), so
// they outlive it, and destroys each of them `m_destroyAfter` seconds later (never when
// negative). The world takes an object's children down before its OnDestroy, so when the
// whole object goes the hand-over happens as it is switched off for destruction.
class UnparentOnDestroy : public engine::Component {
    ENGINE_COMPONENT(UnparentOnDestroy)
public:
    static void Describe(engine::TypeBuilder<UnparentOnDestroy>& type);
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<engine::Ref<engine::GameObject>> m_unparentChilds;
    engine::Ref<engine::GameObject> m_newParent;
    float m_destroyAfter = 2.0f;

private:
    void Unparent();

    bool m_unparented = false;
};
