#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "foundation/util/pool.h"

class PoolObject;

// The scene's registry of pools, one per object template, created on first demand. With
// `debugMode` it keeps a text summary of its pools and of the last action.
class GlobalPool : public engine::Component {
    ENGINE_COMPONENT(GlobalPool)
public:
    bool debugMode = false;
    std::string debugText;
    std::string debugLine;

    static void Describe(engine::TypeBuilder<GlobalPool>& type);

    // The scene's GlobalPool, found by type when none is cached or the cached one is gone.
    static GlobalPool* instance();

    // An instance of `prefab` taken from its pool (see Pool::GetElement); null for a missing
    // template, or when `getOnlyPooled` and none is free.
    engine::GameObject* GetElement(engine::GameObject* prefab, const engine::Vector3& position,
                                   const engine::Quaternion& rotation, engine::Transform* parent, bool getOnlyPooled);
    engine::GameObject* GetElement(engine::GameObject* prefab, bool getOnlyPooled);
    engine::GameObject* GetElement(engine::GameObject* prefab, const engine::Vector3& position,
                                   const engine::Quaternion& rotation, bool getOnlyPooled);
    // Adds `quantity` free instances at the origin.
    void Preinstantiate(engine::GameObject* prefab, int quantity);
    // Makes `poolObject` a member of the template's pool.
    void AddElementToPoolList(engine::GameObject* prefab, PoolObject& poolObject);
    void UpdateDebugText();

    // The template's pool, null before its first use.
    Pool* FindPool(const engine::GameObject* prefab) const;

    void Awake() override;

private:
    Pool& GetOrCreatePool(engine::GameObject& prefab, bool& created);

    std::vector<std::unique_ptr<Pool>> m_pools;  // in creation order
};
