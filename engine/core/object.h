#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Base of everything the world owns (objects, components, assets). Identity is a stable
// instance id; liveness is a token that handles watch, so a handle to a destroyed object
// reads as null instead of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return m_instanceId; }
    const std::string& name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }

    bool IsAlive() const { return m_life != nullptr; }
    // Expires when the object is destroyed.
    std::weak_ptr<const void> Liveness() const { return m_life; }

protected:
    // Called once by the owner when destruction takes effect; handles read null from here on.
    void MarkDestroyed() { m_life.reset(); }

private:
    friend class World;
    int m_instanceId;
    std::string m_name;
    std::shared_ptr<const int> m_life;
};

// A non-owning handle that reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_ptr(object) {
        if (object) m_life = object->Liveness();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (m_ptr && !m_life.expired()) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when the handle was set and its object has since been destroyed.
    bool IsDestroyed() const { return m_ptr && m_life.expired(); }

    // Identity of the referenced object, also after it is destroyed.
    const T* Address() const { return m_ptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<const void> m_life;
};

}  // namespace engine
