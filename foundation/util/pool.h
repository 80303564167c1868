#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

class PoolObject;

// The reusable instances of one object template. New instances are created under a holder
// object ("<template name> Pool"); taking one is a scan for the first free instance, giving
// one back is its PoolObject's flag. Pools live outside the world: an instance that outlives
// its pool simply has none, and a pool never holds an instance that is gone.
class Pool {
public:
    // Time to live 5; the holder is found or created at once.
    explicit Pool(engine::GameObject* prefab);
    // `parent` is the holder.
    Pool(engine::GameObject* prefab, float timeToLive, engine::Transform* parent);
    // Refuses (logs, keeps no template) a template without a PoolObject; otherwise adds
    // `preinstantiateQuantity` free instances.
    Pool(engine::GameObject* prefab, float timeToLive, engine::Transform* parent, int preinstantiateQuantity);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    engine::GameObject* prefab() const { return m_prefab.Get(); }
    // The pool's own time to live; instances use their own PoolObject::timeToLive.
    float TimeToLive() const { return m_timeToLive; }
    // Every live instance, in creation order.
    const std::vector<PoolObject*>& poolList() const { return m_poolList; }
    int Count() const { return static_cast<int>(m_poolList.size()); }
    // The holder; found or created again ("<template name> Pool") when it is gone.
    engine::Transform* parentTransform();

    // Takes the first free instance, or a new one unless `onlyPooled`; parents it to `parent`
    // (null: the scene root), then places it, then marks it in use. Null when none is free
    // and `onlyPooled`, or when no instance can be made.
    engine::GameObject* GetElement(const engine::Vector3& position, const engine::Quaternion& rotation,
                                   engine::Transform* parent, bool onlyPooled);
    engine::GameObject* GetElement(bool onlyPooled);
    engine::GameObject* GetElement(const engine::Vector3& position, const engine::Quaternion& rotation, bool onlyPooled);
    // Takes a free instance (or a new one at the place) and marks it in use without moving it.
    PoolObject* GetElementPoolObject(const engine::Vector3& position, const engine::Quaternion& rotation,
                                     bool onlyPooled);
    // One new free instance under the holder; null (and an error logged) when the template is
    // missing or has no PoolObject.
    PoolObject* InstantiatePooled(const engine::Vector3& position, const engine::Quaternion& rotation);
    void PreInstantiatePooled(int quantity);
    void PreInstantiatePooled(int quantity, const engine::Vector3& position, const engine::Quaternion& rotation);

    // Membership, kept by PoolObject and GlobalPool: Add appends unless already listed.
    void Add(PoolObject& poolObject);
    void Remove(const PoolObject& poolObject);

private:
    PoolObject* FirstFree() const;
    PoolObject* FreeOrNew(const engine::Vector3& position, const engine::Quaternion& rotation, bool onlyPooled);

    engine::Ref<engine::GameObject> m_prefab;
    float m_timeToLive;
    std::vector<PoolObject*> m_poolList;  // members remove themselves when destroyed
    engine::Ref<engine::GameObject> m_holder;
};
