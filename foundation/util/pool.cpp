/*
 * Hands out copies of a prefab, reusing a listed instance whose flag is off before making a new
 * one. The GetElement calls go through FreeOrNew, which scans the list and falls back to
 * InstantiatePooled; that copies the prefab under the holder, marks the copy free and lists it
 * with Add. The list holds plain pointers and each member points back through m_pool, so both
 * sides must be updated when either one dies.
 */
#include "foundation/util/pool.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"
#include "foundation/util/pool_object.h"
#include "foundation/util/util_texts.h"

namespace {
constexpr float kDefaultTimeToLive = 5.0f;
}  // namespace

Pool::Pool(engine::GameObject* prefab) : m_prefab(prefab), m_timeToLive(kDefaultTimeToLive) { parentTransform(); }

// With a null `parent` no holder exists yet; parentTransform() makes it when the first instance is
// created.
Pool::Pool(engine::GameObject* prefab, float timeToLive, engine::Transform* parent)
    : m_prefab(prefab), m_timeToLive(timeToLive), m_holder(parent ? &parent->gameObject() : nullptr) {}

Pool::Pool(engine::GameObject* prefab, float timeToLive, engine::Transform* parent, int preinstantiateQuantity)
    : Pool(prefab, timeToLive, parent) {
    if (!prefab || !prefab->GetComponent<PoolObject>()) {
        engine::Log::Error(UtilTexts::kNoPoolObject);
        // With the template cleared, later InstantiatePooled calls log and return null instead of
        // copying an object that cannot be pooled.
        m_prefab = nullptr;
        m_holder = nullptr;
        return;
    }
    PreInstantiatePooled(preinstantiateQuantity);
}

Pool::~Pool() {
    for (PoolObject* poolObject : m_poolList) {
        // Members may outlive the pool, and their destructor calls Remove through m_pool, so the
        // pointer has to be cleared here.
        if (poolObject->m_pool == this) poolObject->m_pool = nullptr;
    }
}

engine::Transform* Pool::parentTransform() {
    if (!m_holder && m_prefab) {
        m_holder = ExtensionMethods::FindOrCreateGameObject(m_prefab->name() + std::string(UtilTexts::kPoolHolderSuffix));
    }
    return m_holder ? &m_holder->transform() : nullptr;
}

engine::GameObject* Pool::GetElement(const engine::Vector3& position, const engine::Quaternion& rotation,
                                     engine::Transform* parent, bool onlyPooled) {
    PoolObject* poolObject = FreeOrNew(position, rotation, onlyPooled);
    if (!poolObject) return nullptr;
    engine::Transform& transform = poolObject->transform();
    transform.SetParent(parent);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // Comes last because it runs the OnPoolActivate hooks, which then see the final parent and
    // place.
    poolObject->SetIsActive(true);
    return &poolObject->gameObject();
}

engine::GameObject* Pool::GetElement(bool onlyPooled) {
    return GetElement(engine::Vec3::zero, engine::Quat::identity, nullptr, onlyPooled);
}

engine::GameObject* Pool::GetElement(const engine::Vector3& position, const engine::Quaternion& rotation,
                                     bool onlyPooled) {
    return GetElement(position, rotation, nullptr, onlyPooled);
}

PoolObject* Pool::GetElementPoolObject(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       bool onlyPooled) {
    // `position` and `rotation` matter only if a new instance is made; a reused one stays where it
    // was left.
    PoolObject* poolObject = FreeOrNew(position, rotation, onlyPooled);
    if (poolObject) poolObject->SetIsActive(true);
    return poolObject;
}

PoolObject* Pool::InstantiatePooled(const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::GameObject* prefab = m_prefab.Get();
    if (!prefab || !prefab->GetComponent<PoolObject>()) {
        engine::Log::Error(UtilTexts::kNoPoolObject);
        return nullptr;
    }
    engine::World& world = prefab->world();
    engine::GameObject* instance = world.Instantiate(*prefab, position, rotation, parentTransform());
    auto* poolObject = instance->GetComponent<PoolObject>();
    if (!poolObject) {  // the type is not registered, so the copy lost it
        engine::Log::Error(UtilTexts::kNoPoolObject);
        world.DestroyImmediate(instance);
        return nullptr;
    }
    // A PoolObject starts with its flag on, so without this FirstFree would pass over the new
    // copy. It also schedules the destruction, so a preinstantiated copy lasts only its own
    // timeToLive unless it is taken.
    poolObject->SetIsActive(false);
    Add(*poolObject);
    return poolObject;
}

void Pool::PreInstantiatePooled(int quantity) { PreInstantiatePooled(quantity, engine::Vec3::zero, engine::Quat::identity); }

void Pool::PreInstantiatePooled(int quantity, const engine::Vector3& position, const engine::Quaternion& rotation) {
    for (int i = 0; i < quantity; ++i) {
        // Stops at the first failure, so a bad template logs one error rather than `quantity` of
        // them. A zero or negative quantity creates nothing.
        if (!InstantiatePooled(position, rotation)) return;
    }
}

void Pool::Add(PoolObject& poolObject) {
    // Leaves the former pool first, so that an instance is not listed, and handed out, by two
    // pools.
    if (poolObject.m_pool && poolObject.m_pool != this) poolObject.m_pool->Remove(poolObject);
    poolObject.m_pool = this;
    if (std::find(m_poolList.begin(), m_poolList.end(), &poolObject) == m_poolList.end()) m_poolList.push_back(&poolObject);
}

void Pool::Remove(const PoolObject& poolObject) {
    // Compares addresses and does nothing for an unlisted instance, so a second call for the same
    // one is harmless.
    std::erase(m_poolList, &poolObject);
}

PoolObject* Pool::FirstFree() const {
    for (PoolObject* poolObject : m_poolList) {
        if (!poolObject->IsActive()) return poolObject;
    }
    return nullptr;
}

PoolObject* Pool::FreeOrNew(const engine::Vector3& position, const engine::Quaternion& rotation, bool onlyPooled) {
    PoolObject* poolObject = FirstFree();
    if (!poolObject && !onlyPooled) poolObject = InstantiatePooled(position, rotation);
    return poolObject;
}
