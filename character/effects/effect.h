#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class ZorvikCharacter;

namespace ZK {

// Base of the named effects an outfit set brings. Each may name a next effect: executing,
// stopping or destroying one does the same to the rest of its chain.
class Effect : public engine::Component {
    ENGINE_COMPONENT(Effect)
public:
    static void Describe(engine::TypeBuilder<Effect>& type);

    virtual void Execute(ZorvikCharacter& character);
    virtual void Stop();
    // Lets go of what the effect made, before the set's template instance goes.
    virtual void Destroy();

    Effect* nextEffect() const { return m_nextEffect.Get(); }
    void SetNextEffect(Effect* next) { m_nextEffect = next; }

private:
    engine::Ref<Effect> m_nextEffect;
};

}  // namespace ZK
