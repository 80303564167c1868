/*
 * Runs a list of data-wired calls, looking up each component and method by name at call time.
 */
#include "engine/core/bound_event.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {

void BoundEvent::Invoke() const {
    // Index loop: a called method may change the list.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        GameObject* target = call.target.Get();
        if (!target) continue;
        Component* component = target->GetComponent(call.component);
        // A missing component, an unregistered type and an unknown method all end as a null
        // method, so one warning covers the three.
        const TypeInfo* type = component ? TypeRegistry::Instance().Find(component->TypeName()) : nullptr;
        const MethodInfo* method = type ? type->FindMethod(call.method, 0) : nullptr;
        if (!method) {
            Log::Warning("Bound call " + call.component + "." + call.method + " not found on '" + target->name() + "'");
            continue;
        }
        // Nothing may use `call` after this, since the invoked method can reallocate the list it
        // refers to.
        method->invoke(*component, {});
    }
}

}  // namespace engine
