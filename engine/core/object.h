#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Watches whether an object still lives, and may outlive it. The object clears one shared flag
// when its destruction takes effect; watchers read it with a plain load, so all of it is main
// thread only. An empty token reads as expired.
class LifeToken {
public:
    LifeToken() = default;

    bool expired() const { return !m_alive || !*m_alive; }
    // How many objects have died in this process so far: a holder that saw its tokens alive when
    // the count stood at N knows they all still live while it stays N.
    static std::uint64_t Deaths() { return s_deaths; }
    void reset() { m_alive.reset(); }
    // The flag itself, true while the object lives: valid while this token is kept, null when
    // empty. For holders that read it in a hot loop.
    const bool* flag() const { return m_alive.get(); }

private:
    friend class Object;
    explicit LifeToken(std::shared_ptr<const bool> alive) : m_alive(std::move(alive)) {}

    static inline std::uint64_t s_deaths = 0;
    std::shared_ptr<const bool> m_alive;
};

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

    bool IsAlive() const { return *m_alive; }
    // Expires when the object is destroyed.
    LifeToken Liveness() const { return LifeToken(m_alive); }

protected:
    // Called once by the owner when destruction takes effect; handles read null from here on.
    void MarkDestroyed() {
        if (!*m_alive) return;
        *m_alive = false;
        ++LifeToken::s_deaths;
    }

private:
    friend class World;
    int m_instanceId;
    std::string m_name;
    std::shared_ptr<bool> m_alive;  // never null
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
    LifeToken m_life;
};

}  // namespace engine
