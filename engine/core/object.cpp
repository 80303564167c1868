#include "engine/core/object.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_alive(std::make_shared<bool>(true)) {}

// Watchers of an object freed without going through its owner see it gone too.
Object::~Object() { MarkDestroyed(); }

}  // namespace engine
