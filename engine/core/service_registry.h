#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The stand-in a registry answers for T while nothing is installed: specialise it next to the
// interface (`template <> struct ServiceDefault<IFoo> { using type = NullFoo; };`). Interfaces
// without one are optional: Find answers null for them.
template <class T>
struct ServiceDefault;

namespace service_detail {
std::size_t NextSlot();
// Every service type gets its slot once, on first use.
template <class T>
std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
}
}  // namespace service_detail

// The services of one world, one typed slot per interface. Install puts an implementation in
// the slot for the lifetime of the returned scope, which then puts the previous one back, so
// installs nest and nothing is restored by hand. The implementation must outlive its scope, and
// the scope its registry's world. Main thread only.
class ServiceRegistry {
public:
    template <class T>
    class [[nodiscard]] Scope {
    public:
        Scope(Scope&& other) noexcept
            : m_registry(std::exchange(other.m_registry, nullptr)), m_previous(other.m_previous) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;
        ~Scope() {
            if (m_registry) m_registry->Put<T>(m_previous);
        }

    private:
        friend class ServiceRegistry;
        Scope(ServiceRegistry& registry, T* previous) : m_registry(&registry), m_previous(previous) {}
        ServiceRegistry* m_registry;
        T* m_previous;
    };

    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    template <class T>
    Scope<T> Install(T& service) {
        T* const previous = Find<T>();
        Put<T>(&service);
        return Scope<T>(*this, previous);
    }

    // The installed implementation, or null.
    template <class T>
    T* Find() const {
        const std::size_t slot = service_detail::SlotOf<std::remove_cv_t<T>>();
        return slot < m_slots.size() ? static_cast<T*>(m_slots[slot]) : nullptr;
    }

    // The installed implementation, else this registry's own ServiceDefault<T>, made on first use.
    template <class T>
    T& Get() {
        if (T* const installed = Find<T>()) return *installed;
        using Default = typename ServiceDefault<T>::type;
        const std::size_t slot = service_detail::SlotOf<std::remove_cv_t<T>>();
        if (slot >= m_defaults.size()) m_defaults.resize(slot + 1);
        if (!m_defaults[slot]) m_defaults[slot] = std::make_shared<Default>();
        return *static_cast<Default*>(m_defaults[slot].get());
    }

private:
    template <class T>
    void Put(T* service) {
        const std::size_t slot = service_detail::SlotOf<std::remove_cv_t<T>>();
        if (slot >= m_slots.size()) m_slots.resize(slot + 1, nullptr);
        m_slots[slot] = const_cast<std::remove_cv_t<T>*>(service);
    }

    std::vector<void*> m_slots;
    std::vector<std::shared_ptr<void>> m_defaults;
};

}  // namespace engine
