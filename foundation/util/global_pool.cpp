/*
 * Hands out instances through one Pool per template, matched by the template's address. The
 * shorter GetElement overloads fill in defaults and end in the five-argument one, and that one,
 * Preinstantiate and AddElementToPoolList all reach their pool through GetOrCreatePool, so any of
 * them may come first. In debug mode GetElement also records its action and rebuilds the summary
 * text.
 */
#include "foundation/util/global_pool.h"

#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"
#include "foundation/util/pool_object.h"
#include "foundation/util/util_texts.h"

namespace {
constexpr float kPoolTimeToLive = 5.0f;
}  // namespace

void GlobalPool::Describe(engine::TypeBuilder<GlobalPool>& type) { type.Field("debugMode", &GlobalPool::debugMode); }

GlobalPool* GlobalPool::instance() {
    return engine::SceneService<GlobalPool>::Find(engine::World::Current());
}

void GlobalPool::Awake() {
    if (!debugMode) return;
    debugText = UtilTexts::kGlobalPoolCreated;
    debugLine = UtilTexts::kGlobalPoolCreated;
}

engine::GameObject* GlobalPool::GetElement(engine::GameObject* prefab, const engine::Vector3& position,
                                           const engine::Quaternion& rotation, engine::Transform* parent,
                                           bool getOnlyPooled) {
    if (!prefab) return nullptr;
    bool created = false;
    engine::GameObject* element = GetOrCreatePool(*prefab, created).GetElement(position, rotation, parent, getOnlyPooled);
    if (debugMode) {
        // Names the pool's creation when this call made it, otherwise the fetch. The element may
        // be null here, for instance when only pooled ones were asked for. The line is set before
        // UpdateDebugText, which appends it to the summary.
        debugLine = std::string(created ? UtilTexts::kCreatedNewPool : UtilTexts::kGotElement) +
                    (element ? element->name() : std::string("null")) + "\n";
        UpdateDebugText();
    }
    return element;
}

engine::GameObject* GlobalPool::GetElement(engine::GameObject* prefab, bool getOnlyPooled) {
    return GetElement(prefab, engine::Vec3::zero, engine::Quat::identity, nullptr, getOnlyPooled);
}

engine::GameObject* GlobalPool::GetElement(engine::GameObject* prefab, const engine::Vector3& position,
                                           const engine::Quaternion& rotation, bool getOnlyPooled) {
    return GetElement(prefab, position, rotation, nullptr, getOnlyPooled);
}

void GlobalPool::Preinstantiate(engine::GameObject* prefab, int quantity) {
    if (!prefab) return;
    bool created = false;
    // Creates the pool if needed, so instances can be prepared before the first GetElement.
    GetOrCreatePool(*prefab, created).PreInstantiatePooled(quantity);
}

void GlobalPool::AddElementToPoolList(engine::GameObject* prefab, PoolObject& poolObject) {
    if (!prefab) return;
    bool created = false;
    GetOrCreatePool(*prefab, created).Add(poolObject);
}

void GlobalPool::UpdateDebugText() {
    if (!debugMode) return;
    std::string text;
    int total = 0;
    for (const auto& pool : m_pools) {
        // The template can be null here; its pool is then listed without a name but still counted
        // in the totals.
        const engine::GameObject* prefab = pool->prefab();
        text += (prefab ? prefab->name() : std::string()) + std::string(UtilTexts::kPoolHolderSuffix) + ": " +
                std::to_string(pool->Count()) + "\n";
        total += pool->Count();
    }
    text += std::string(UtilTexts::kTotalPools) + std::to_string(m_pools.size()) + "\n";
    text += std::string(UtilTexts::kTotalObjects) + std::to_string(total) + "\n";
    debugText = text + debugLine;
}

// Compares addresses, not names, so two templates with the same name get separate pools. The
// search is linear in the number of pools.
Pool* GlobalPool::FindPool(const engine::GameObject* prefab) const {
    for (const auto& pool : m_pools) {
        if (pool->prefab() == prefab) return pool.get();
    }
    return nullptr;
}

Pool& GlobalPool::GetOrCreatePool(engine::GameObject& prefab, bool& created) {
    created = false;
    if (Pool* existing = FindPool(&prefab)) return *existing;
    created = true;
    engine::GameObject* holder =
        ExtensionMethods::FindOrCreateGameObject(prefab.name() + std::string(UtilTexts::kPoolHolderSuffix));
    // Each Pool is allocated on its own, so the pointers from FindPool and the reference returned
    // here stay valid when the vector grows and moves its elements.
    m_pools.push_back(std::make_unique<Pool>(&prefab, kPoolTimeToLive, &holder->transform()));
    return *m_pools.back();
}
