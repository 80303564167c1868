#pragma once

#include <mutex>

#include "engine/core/object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"

// The static accessor of a scene service found by type: on the main thread, the current world's
// one (SceneService::Find: the registered one, else the first active one in the loaded scenes);
// other threads get the one the main thread last answered while it lives.
template <class T>
class CachedSceneInstance {
public:
    T* Get() {
        const std::lock_guard lock(m_mutex);
        engine::World* world = engine::World::CurrentOrNull();
        if (!world || !world->mainThreadQueue().IsMainThread()) return m_cached.Get();
        m_cached = engine::SceneService<T>::Find(*world);
        return m_cached.Get();
    }

private:
    std::mutex m_mutex;
    engine::Ref<T> m_cached;
};
