#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/util/object_description.h"
#include "foundation/util/util_texts.h"

// Base of a scene service component: `class SetManager : public Singleton<SetManager>`.
// Instance() finds the first active T in the current world's loaded scenes, or creates one on an
// object of its own, and keeps it across scene loads (the find-or-create policy of
// SceneService). Once that registered instance is destroyed (normally when the application
// quits), Instance() returns null for the rest of its world's life; destroying any other T
// changes nothing. A derived OnDestroy must call Singleton<T>::OnDestroy.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance();

    void OnDestroy() override;

private:
    static std::string FullName() { return std::string(T::StaticTypeName()); }
    static T* FindOrCreate(engine::World& world, engine::SceneServiceSlot<T>& slot);

    // Recursive: T's Awake runs inside the creation and may ask for Instance() itself.
    inline static std::recursive_mutex s_lock;
};

template <class T>
T* Singleton<T>::Instance() {
    const std::lock_guard guard(s_lock);
    engine::World& world = engine::World::Current();
    engine::SceneServiceSlot<T>& slot = engine::SceneService<T>::SlotOf(world);
    if (slot.ended) {
        engine::Log::Warning(engine::FormatText(UtilTexts::kSingletonDestroyed, {FullName()}));
        return nullptr;
    }
    if (T* existing = slot.instance.Get()) return existing;
    return FindOrCreate(world, slot);
}

template <class T>
T* Singleton<T>::FindOrCreate(engine::World& world, engine::SceneServiceSlot<T>& slot) {
    std::vector<T*> found;
    world.FindObjectsOfType(found);
    if (found.size() > 1) engine::Log::Error(UtilTexts::kSingletonMoreThanOne);
    if (found.empty()) {
        engine::GameObject* object = world.CreateGameObject("New Game Object");
        slot.instance = object->AddComponent<T>();
        // Appended, not "prefix" + temporary: GCC 12 warns falsely (-Warray-bounds) on the latter.
        object->SetName(std::string(UtilTexts::kSingletonObjectPrefix).append(T::StaticTypeName()));
        world.DontDestroyOnLoad(*object);
        engine::Log::Info(
            engine::FormatText(UtilTexts::kSingletonCreated, {FullName(), ObjectDescription::Of(object)}));
    } else {
        slot.instance = found.front();
        engine::Log::Info(engine::FormatText(UtilTexts::kSingletonUsingExisting, {found.front()->gameObject().name()}));
        engine::Log::Info(UtilTexts::kSingletonSettingPersistent);
        world.DontDestroyOnLoad(found.front()->gameObject());
    }
    return slot.instance.Get();
}

template <class T>
void Singleton<T>::OnDestroy() {
    const std::lock_guard guard(s_lock);
    engine::SceneServiceSlot<T>& slot = engine::SceneService<T>::SlotOf(gameObject().world());
    if (static_cast<const Singleton*>(slot.instance.Get()) != this) return;
    slot.ended = true;
}
