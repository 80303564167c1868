#pragma once

#include "engine/core/object.h"
#include "engine/core/service_registry.h"
#include "engine/core/world.h"

namespace engine {

// What a world keeps for its one T: the registered instance, and whether the registered one has
// ended (find-or-create services refuse to come back for the rest of the world's life).
template <class T>
struct SceneServiceSlot {
    Ref<T> instance;
    bool ended = false;
};

template <class T>
struct ServiceDefault<SceneServiceSlot<T>> {
    using type = SceneServiceSlot<T>;
};

// "The one T in the scene", kept per world in the world's service registry, so two worlds in one
// process each have their own. The policies a class picks from:
// - Find: the first active T in the world's loaded scenes (registered, until it is gone).
// - Current of this world: Register in Awake or Initialize, Unregister in OnDestroy; Current
//   answers the registered one of the asked world, never another world's.
// - First wins: Claim in Awake; a later instance is refused and destroys itself.
// - Find or create: built on Find and Register by Singleton, with the slot's `ended` flag.
// Main thread only.
template <class T>
class SceneService {
public:
    static SceneServiceSlot<T>& SlotOf(World& world) { return world.services().Get<SceneServiceSlot<T>>(); }

    // The registered one of the world while it lives, else null.
    static T* Current(World& world) { return SlotOf(world).instance.Get(); }
    static T* Current() {
        World* const world = World::CurrentOrNull();
        return world ? Current(*world) : nullptr;
    }

    // The registered one, else the first active one in the loaded scenes, which is registered.
    static T* Find(World& world) {
        SceneServiceSlot<T>& slot = SlotOf(world);
        if (T* const registered = slot.instance.Get()) return registered;
        slot.instance = world.FindObjectOfType<T>();
        return slot.instance.Get();
    }
    static T* Find() {
        World* const world = World::CurrentOrNull();
        return world ? Find(*world) : nullptr;
    }

    // Makes `instance` the current one of its world.
    static void Register(T& instance) { SlotOf(instance.gameObject().world()).instance = &instance; }
    // Clears the current one of its world when it is `instance`.
    static void Unregister(const T& instance) {
        SceneServiceSlot<T>& slot = SlotOf(instance.gameObject().world());
        if (slot.instance.Address() == &instance) slot.instance = nullptr;
    }
    // First wins: true when `instance` is, or now becomes, the one of its world.
    static bool Claim(T& instance) {
        SceneServiceSlot<T>& slot = SlotOf(instance.gameObject().world());
        if (T* const existing = slot.instance.Get()) return existing == &instance;
        slot.instance = &instance;
        return true;
    }
};

}  // namespace engine
