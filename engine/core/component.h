#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_lineage.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class DebugGui;
struct Collision;
struct TypeInfo;

// Which of the per-frame and application hooks a component type overrides, so the world calls
// only those: a collider or a data holder costs nothing per frame.
inline constexpr std::uint8_t kHookFixedUpdate = 1;
inline constexpr std::uint8_t kHookUpdate = 2;
inline constexpr std::uint8_t kHookLateUpdate = 4;
inline constexpr std::uint8_t kHookApplication = 8;  // pause, focus or quit
inline constexpr std::uint8_t kHookDebugGui = 16;
inline constexpr std::uint8_t kAllFrameHooks = 31;

// The hooks that member pointers of a type name outside the base `Base`: a type that does not
// declare a hook gets the base's member, whose pointer has the base's class type.
template <class Base, class Fixed, class Update, class Late, class Pause, class Focus, class Quit, class Gui>
constexpr std::uint8_t FrameHooksOverridden() {
    using Hook = void (Base::*)();
    using BoolHook = void (Base::*)(bool);
    using GuiHook = void (Base::*)(DebugGui&);
    std::uint8_t hooks = 0;
    if (!std::is_same_v<Fixed, Hook>) hooks |= kHookFixedUpdate;
    if (!std::is_same_v<Update, Hook>) hooks |= kHookUpdate;
    if (!std::is_same_v<Late, Hook>) hooks |= kHookLateUpdate;
    if (!std::is_same_v<Pause, BoolHook> || !std::is_same_v<Focus, BoolHook> || !std::is_same_v<Quit, Hook>) {
        hooks |= kHookApplication;
    }
    if (!std::is_same_v<Gui, GuiHook>) hooks |= kHookDebugGui;
    return hooks;
}

// Declares a component's type name (the name templates and scenes use) and the hooks it
// overrides. A class derived from it without its own declaration is called on every hook.
#define ENGINE_COMPONENT_NAMED(Type, FullName)                                                        \
public:                                                                                               \
    static constexpr std::string_view StaticTypeName() { return FullName; }                           \
    std::string_view TypeName() const override { return StaticTypeName(); }                          \
    std::uint8_t FrameHooks() const override {                                                        \
        constexpr std::uint8_t hooks = ::engine::FrameHooksOverridden<                                \
            ::engine::Component, decltype(&Type::FixedUpdate), decltype(&Type::Update),               \
            decltype(&Type::LateUpdate), decltype(&Type::OnApplicationPause),                         \
            decltype(&Type::OnApplicationFocus), decltype(&Type::OnApplicationQuit),                  \
            decltype(&Type::OnDebugGui)>();                                                           \
        return typeid(*this) == typeid(Type) ? hooks : ::engine::kAllFrameHooks;                      \
    }                                                                                                 \
    const ::engine::TypeLineage* DeclaredLineage() const override {                                   \
        return typeid(*this) == typeid(Type) ? &::engine::LineageOf<Type>() : nullptr;                \
    }                                                                                                 \
                                                                                                      \
private:
#define ENGINE_COMPONENT(Type) ENGINE_COMPONENT_NAMED(Type, #Type)

// A piece of behaviour attached to a GameObject. The world calls its hooks in a fixed order:
// Awake and OnEnable when it becomes live, Start once before its first Update, then every
// frame FixedUpdate (per physics step), Update and LateUpdate while it is active and enabled,
// and OnDebugGui on every frame the backend draws.
class Component : public Object {
public:
    Component();
    ~Component() override;

    virtual std::string_view TypeName() const = 0;
    // The kHook... bits of the hooks its type overrides; declared by ENGINE_COMPONENT.
    virtual std::uint8_t FrameHooks() const = 0;
    // The lineage of its class when that class declares itself with ENGINE_COMPONENT; none for
    // a class derived without its own declaration. Declared by ENGINE_COMPONENT.
    virtual const TypeLineage* DeclaredLineage() const = 0;
    // DeclaredLineage(), kept from when it is attached; none before.
    const TypeLineage* lineage() const { return m_lineage; }

    GameObject& gameObject() const { return *m_gameObject; }
    // The registered description of its type, kept once looked up (when it is attached); none
    // for a type that is not registered.
    const TypeInfo* typeInfo() const;
    Transform& transform() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines run on this component; they stop when it is destroyed or its object deactivated.
    // Starting one runs it at once up to its first wait; on an inactive object it does nothing.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The pose of this object changed, itself or through an ancestor; only once the transform
    // is watched (Transform::Watch).
    virtual void OnTransformMoved() {}
    // Once per drawn frame, after the frame's updates: developer overlays draw here.
    virtual void OnDebugGui(DebugGui& /*gui*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class GameObject;
    friend class World;

    GameObject* m_gameObject = nullptr;
    mutable const TypeInfo* m_typeInfo = nullptr;
    const TypeLineage* m_lineage = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;  // OnEnable ran and OnDisable has not
    int m_listIndex = -1;  // slot in the world's start or update list
    std::uint8_t m_frameHooks = kAllFrameHooks;  // read from FrameHooks() when attached
    int m_routineCount = 0;  // running routines owned by this component
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <class T>
T* ComponentAs(Component& component) {
    if (const TypeLineage* const lineage = component.lineage()) {
        if (!lineage->Contains(typeid(T))) return nullptr;
        // A component class reached without a virtual base needs no run-time cast.
        if constexpr (requires(Component* base) { static_cast<T*>(base); }) return static_cast<T*>(&component);
    }
    return dynamic_cast<T*>(&component);
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
}  // namespace engine
