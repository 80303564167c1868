#include "engine/core/object.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(std::make_shared<const int>(0)) {}

Object::~Object() = default;

}  // namespace engine
