/*
 * Links an instance to its pool and ties its flag to a delayed destruction. Awake gathers the
 * IPooleable components and starts the countdown; SetIsActive then flips the flag, runs the hooks
 * and stops or restarts the countdown. OnDestroy and the destructor both take the instance off the
 * pool's list.
 */
#include "foundation/util/pool_object.h"

#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/util/extension_methods.h"
#include "foundation/util/pool.h"

void PoolObject::Describe(engine::TypeBuilder<PoolObject>& type) {
    type.Field("timeToLive", &PoolObject::timeToLive)
        .Method("SetInactive", &PoolObject::SetInactive)
        .Method("ResetParent", &PoolObject::ResetParent)
        .Method("Destroy", &PoolObject::Destroy);
}

namespace {
// The object's components and those of its descendants that are switched on themselves, below
// switched-on parents. Read from the flags, so it also holds while the tree is being activated.
void CollectActiveTree(const engine::GameObject& object, std::vector<engine::Component*>& out) {
    for (const auto& component : object.components()) out.push_back(component.get());
    for (const engine::Transform* child : object.transform().children()) {
        // Tests the child's own flag only; a switched-off child hides its whole subtree, so
        // pooling hooks below it are not collected.
        if (child->gameObject().activeSelf()) CollectActiveTree(child->gameObject(), out);
    }
}
}  // namespace

void PoolObject::Awake() {
    std::vector<engine::Component*> components;
    CollectActiveTree(gameObject(), components);
    for (engine::Component* component : components) {
        // The Ref is stored beside the raw hook pointer because it tells TellBehaviours whether
        // the component still exists before the hook is called.
        if (auto* hooks = dynamic_cast<IPooleable*>(component)) m_poolableBehaviours.push_back({engine::Ref(component), hooks});
    }
    gameObject().world().Destroy(&gameObject(), timeToLive);
}

PoolObject::~PoolObject() {
    if (m_pool) m_pool->Remove(*this);
}

void PoolObject::OnDestroy() {
    if (m_pool) m_pool->Remove(*this);
}

template <class Hook>
void PoolObject::TellBehaviours(Hook hook) {
    for (auto it = m_poolableBehaviours.rbegin(); it != m_poolableBehaviours.rend(); ++it) {
        if (it->component) (it->hooks->*hook)();
    }
}

void PoolObject::SetIsActive(bool active) {
    // Set before the hooks run, so a hook that asks IsActive() gets the new state.
    m_isActive = active;
    engine::World& world = gameObject().world();
    if (active) {
        m_lastActivationTime = static_cast<float>(world.time().time);
        TellBehaviours(&IPooleable::OnPoolActivate);
        // Withdraws the destruction scheduled by Awake or by the last release; otherwise an
        // instance in use would vanish when that delay ran out.
        world.CancelDestroy(&gameObject());
    } else {
        TellBehaviours(&IPooleable::OnPoolDeactivate);
        world.Destroy(&gameObject(), timeToLive);
    }
}

void PoolObject::SetInactiveInTime(float timeSeconds) {
    ExtensionMethods::WaitAndCall(*this, Callback<>::Bind<&PoolObject::SetInactive>(this), timeSeconds);
}

void PoolObject::ResetParent() {
    if (m_pool) transform().SetParent(m_pool->parentTransform());
}

void PoolObject::Destroy() { gameObject().world().Destroy(&gameObject()); }
