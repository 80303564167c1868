#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class World;
struct TypeInfo;

// The component as a T, or none: what dynamic_cast<T*> answers, found from the component's
// lineage where it has one (see component.h).
template <class T>
T* ComponentAs(Component& component);

// A named node of the scene tree carrying components. Owned by its world; game code holds
// Ref<GameObject> or plain pointers that it does not keep across frames.
class GameObject : public Object {
public:
    // A new active object in the current world's active scene.
    static GameObject* Create(std::string_view name = "New Game Object");

    explicit GameObject(World& world);
    ~GameObject() override;

    World& world() const { return *m_world; }
    Scene* scene() const { return m_scene; }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    // Fires OnEnable/OnDisable only where the in-hierarchy state changes.
    void SetActive(bool active);
    // True from the moment its destruction starts (its OnDisable hooks already see it).
    bool isBeingDestroyed() const { return m_destroyQueued; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (T* typed = ComponentAs<T>(*component)) return typed;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : m_components) {
            if (T* typed = ComponentAs<T>(*component)) out.push_back(typed);
        }
    }
    // Depth first from this object; inactive subtrees are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Calls a registered method by name on every component that has it; none is no error. The
    // one-argument form calls the handlers taking one parameter; a handler whose parameter does
    // not take the argument's type is skipped with a warning.
    void SendMessage(std::string_view method) const;
    void SendMessage(std::string_view method, const std::any& argument) const;

private:
    friend class World;
    friend class Transform;
    Component* AttachComponent(std::unique_ptr<Component> component);
    void SendMessageWith(std::string_view method, std::span<const std::any> arguments) const;

    World* m_world;
    Scene* m_scene = nullptr;  // null while the object is a template or being built
    Transform m_transform{*this};
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyQueued = false;
    std::size_t m_worldSlot = 0;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy && m_scene) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : m_transform.children()) {
        const GameObject& object = child->gameObject();
        if (!includeInactive && !object.activeSelf()) continue;
        if (T* found = object.GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy && m_scene) return;
    GetComponents(out);
    for (const Transform* child : m_transform.children()) {
        const GameObject& object = child->gameObject();
        if (!includeInactive && !object.activeSelf()) continue;
        object.GetComponentsInChildren(out, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* node = &m_transform; node; node = node->parent()) {
        if (T* found = node->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
