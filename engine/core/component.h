#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;

// Declares a component's type name (the name templates and scenes use).
#define ENGINE_COMPONENT_NAMED(Type, FullName)                                      \
public:                                                                             \
    static constexpr std::string_view StaticTypeName() { return FullName; }         \
    std::string_view TypeName() const override { return StaticTypeName(); }         \
                                                                                    \
private:
#define ENGINE_COMPONENT(Type) ENGINE_COMPONENT_NAMED(Type, #Type)

// A piece of behaviour attached to a GameObject. The world calls its hooks in a fixed order:
// Awake and OnEnable when it becomes live, Start once before its first Update, then every
// frame FixedUpdate (per physics step), Update and LateUpdate while it is active and enabled.
class Component : public Object {
public:
    Component();
    ~Component() override;

    virtual std::string_view TypeName() const = 0;

    GameObject& gameObject() const { return *m_gameObject; }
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
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;  // OnEnable ran and OnDisable has not
    int m_listIndex = -1;  // slot in the world's start or update list
    int m_routineCount = 0;  // running routines owned by this component
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
}  // namespace engine
