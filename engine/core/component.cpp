/*
 * Forwards a component's requests to its object and that object's world, so everything here except
 * the type lookup needs the component to be attached first.
 */
#include "engine/core/component.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

const TypeInfo* Component::typeInfo() const {
    // A failed lookup is not remembered: the pointer stays null and the registry is asked again on
    // the next call.
    if (!m_typeInfo) m_typeInfo = TypeRegistry::Instance().Find(TypeName());
    return m_typeInfo;
}

Transform& Component::transform() const { return m_gameObject->transform(); }

void Component::SetEnabled(bool enabled) { m_gameObject->world().SetComponentEnabled(*this, enabled); }

// Both must hold: an enabled component under an inactive parent still gives false.
bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) { return m_gameObject->world().StartRoutine(*this, std::move(routine)); }

void Component::StopCoroutine(const Coroutine& routine) { m_gameObject->world().StopRoutine(routine); }

void Component::StopAllCoroutines() { m_gameObject->world().StopRoutinesOf(*this); }

}  // namespace engine
