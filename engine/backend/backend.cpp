/*
 * Creates the world before seeding its random stream; the destructor is defined here, where World
 * is a complete type.
 */
#include "engine/backend/backend.h"

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace engine {

Backend::Backend(const std::int32_t seed) : m_world(std::make_unique<World>()) { m_world->random().InitState(seed); }

Backend::~Backend() = default;

}  // namespace engine
