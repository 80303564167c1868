#pragma once

#include <mutex>

#include "engine/core/object.h"
#include "engine/core/world.h"

// The static accessor of a scene service found by type: the cached instance while it lives;
// otherwise, on the main thread, the first active one in the loaded scenes, which is then
// cached. Other threads only get the cached one.
template <class T>
class CachedSceneInstance {
public:
    T* Get() {
        const std::lock_guard lock(m_mutex);
        if (T* cached = m_cached.Get()) return cached;
        engine::World* world = engine::World::CurrentOrNull();
        if (!world || !world->mainThreadQueue().IsMainThread()) return nullptr;
        m_cached = world->FindObjectOfType<T>();
        return m_cached.Get();
    }

private:
    std::mutex m_mutex;
    engine::Ref<T> m_cached;
};
