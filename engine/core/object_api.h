/*
 * Forwards creation, destruction and lookup calls to the world that is current at the moment of
 * each call. Nothing is cached here, so switching the current world redirects later calls.
 * Returned objects stay owned by the world; callers get plain pointers.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/world.h"

// The object operations game code calls, on the current world.
namespace engine {

inline GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr, bool worldPositionStays = false) {
    return World::Current().Instantiate(source, parent, worldPositionStays);
}
inline GameObject* Instantiate(const GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent = nullptr) {
    return World::Current().Instantiate(source, position, rotation, parent);
}
// The delay defaults to zero; the Immediate forms below take none.
inline void Destroy(GameObject* object, double delay = 0.0) { World::Current().Destroy(object, delay); }
inline void Destroy(Component* component, double delay = 0.0) { World::Current().Destroy(component, delay); }
inline void DestroyImmediate(GameObject* object) { World::Current().DestroyImmediate(object); }
inline void DestroyImmediate(Component* component) { World::Current().DestroyImmediate(component); }
inline void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }

template <class T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}
// Builds a new vector on each call; World's own FindObjectsOfType fills one the caller supplies,
// which allows its storage to be reused.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    World::Current().FindObjectsOfType(found);
    return found;
}
inline GameObject* Find(std::string_view path) { return World::Current().Find(path); }

}  // namespace engine
