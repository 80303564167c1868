/*
 * Adds the fixed step to a running total; no fields are registered.
 */
#include "engine/physics/cloth.h"

#include "engine/core/time.h"

namespace engine {

void Cloth::Describe(TypeBuilder<Cloth>& /*type*/) {}

void Cloth::FixedUpdate() { m_simulatedTime += Time::fixedDeltaTime(); }

}  // namespace engine
