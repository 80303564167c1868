#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "foundation/events/payload_type_name.h"

// A bound handler taking 0 to 3 payload values: a target, a method and, for engine objects, the
// target's liveness. Two callbacks are equal when they bind the same target and the same method,
// which is what removal from a handler chain needs. A callback whose engine object was destroyed
// does nothing when called.
template <class... Args>
    requires(sizeof...(Args) <= 3)
class Callback {
public:
    // How payload values are passed through the chain: scalars by value, so that they stay in a
    // register across handlers, anything else by reference, so that a broadcast copies nothing.
    template <class T>
    using Param = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    // What one call needs: the object the invoker calls on and the flag that says whether the
    // target still lives. Small, so that a chain of handlers can keep its calls in one array.
    struct Call {
        void* object;
        const bool* alive;
    };
    // Calls, in order, each call of a run whose target lives; every call of the run comes from a
    // binding with this invoker. While the process's death count equals `allAliveAt`, every target
    // of the run is known to live and no flag is read. A handler that throws stops the run.
    using Invoker = void (*)(const Call* calls, std::size_t count, std::uint64_t allAliveAt, Param<Args>... args);
    // An `allAliveAt` that the death count never reaches: every call reads its target's flag.
    static constexpr std::uint64_t kLivenessUnknown = std::numeric_limits<std::uint64_t>::max();

    // A member function bound to its object: Callback<float>::Bind<&Runner::OnDistance>(this).
    template <auto Method, class Target>
        requires std::invocable<decltype(Method), Target*, Param<Args>...>
    static Callback Bind(Target* target) {
        return Callback(target, ErasedPointer(target), &kMethodTag<Method>, &InvokeMember<Method, Target>,
                        LivenessOf(target), nullptr);
    }

    // A free function: Callback<>::Bind<&OnLose>().
    template <auto Function>
        requires std::invocable<decltype(Function), Param<Args>...>
    static Callback Bind() {
        return Callback(nullptr, nullptr, &kMethodTag<Function>, &InvokeFree<Function>, {}, nullptr);
    }

    // A function object with an explicit identity key: equal to another binding of the same key and
    // the same function-object type. An engine object as key lends its liveness.
    template <class Key, class Function>
        requires std::is_class_v<Function> && std::invocable<const Function&, Param<Args>...>
    static Callback Bind(const Key* key, Function function) {
        auto stored = std::make_shared<const Function>(std::move(function));
        void* const object = ErasedPointer(stored.get());
        return Callback(key, object, &kFunctorTag<Function>, &InvokeFunctor<Function>, LivenessOf(key),
                        std::move(stored));
    }

    // A function object standing for a method chosen at run time: equal to another binding of the
    // same key and the same method identity, as a member-function binding is.
    template <class Key, class Function>
        requires std::is_class_v<Function> && std::invocable<const Function&, Param<Args>...>
    static Callback BindMethod(const Key* key, const void* methodIdentity, Function function) {
        auto stored = std::make_shared<const Function>(std::move(function));
        void* const object = ErasedPointer(stored.get());
        return Callback(key, object, methodIdentity, &InvokeFunctor<Function>, LivenessOf(key), std::move(stored));
    }

    Callback(const Callback&) = default;
    Callback& operator=(const Callback&) = default;
    // A moved-from callback owns neither its target's flag nor its function object: a binding
    // of an engine object or of a function object does nothing when called after a move.
    Callback(Callback&& other) noexcept { *this = std::move(other); }
    Callback& operator=(Callback&& other) noexcept {
        m_target = other.m_target;
        m_method = other.m_method;
        m_call = std::exchange(other.m_call, Call{other.m_call.object, &kNeverAlive});
        m_invoke = other.m_invoke;
        m_liveness = std::move(other.m_liveness);
        m_storage = std::move(other.m_storage);
        return *this;
    }

    void operator()(Param<Args>... args) const { m_invoke(&m_call, 1, kLivenessUnknown, args...); }

    // True when the target is an engine object that has been destroyed since binding.
    bool IsTargetDestroyed() const { return !*m_call.alive; }

    // Liveness takes no part: a binding made while its object is being destroyed still removes
    // the one made at start.
    bool operator==(const Callback& other) const {
        return m_target == other.m_target && m_method == other.m_method;
    }

    // For a holder of many handlers that calls them in runs: valid while this callback is kept.
    const Call& call() const { return m_call; }
    Invoker invoker() const { return m_invoke; }

    // Identifies the handler type: one address per payload signature.
    static constexpr char kTypeKey = 0;

    // "Callback", "Callback<float>", "Callback<int, std::string>".
    static std::string TypeName() {
        std::string name = "Callback";
        if constexpr (sizeof...(Args) > 0) {
            name += '<';
            std::string_view separator;
            ((name.append(separator).append(PayloadTypeName<Args>()), separator = ", "), ...);
            name += '>';
        }
        return name;
    }

private:
    // One address per bound function or function-object type; the identity of the method.
    template <auto Function>
    static constexpr char kMethodTag = 0;
    template <class Function>
    static constexpr char kFunctorTag = 0;
    // The liveness flag of targets that are not engine objects: they never die.
    static constexpr bool kAlwaysAlive = true;
    static constexpr bool kNeverAlive = false;

    Callback(const void* target, void* object, const void* method, Invoker invoke, engine::LifeToken liveness,
             std::shared_ptr<const void> storage)
        : m_target(target),
          m_method(method),
          m_call{object, liveness.flag() ? liveness.flag() : &kAlwaysAlive},
          m_invoke(invoke),
          m_liveness(std::move(liveness)),
          m_storage(std::move(storage)) {}

    // The invoker restores the exact pointer type, constness included.
    template <class T>
    static void* ErasedPointer(T* pointer) {
        return const_cast<void*>(static_cast<const void*>(pointer));
    }

    template <class T>
    static engine::LifeToken LivenessOf(const T* target) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (target) return target->Liveness();
        }
        return {};
    }

    // The death count is read again after every handler, which may destroy targets; handlers
    // that provably destroy nothing let the compiler read it once for the whole run.
    static bool IsDead(const Call& call, const std::uint64_t allAliveAt) {
        return engine::LifeToken::Deaths() != allAliveAt && !*call.alive;
    }

    template <auto Method, class Target>
    static void InvokeMember(const Call* const calls, const std::size_t count, const std::uint64_t allAliveAt,
                             Param<Args>... args) {
        for (const Call& call : std::span(calls, count)) {
            // Only engine objects die under their bindings.
            if (std::is_base_of_v<engine::Object, Target> && IsDead(call, allAliveAt)) continue;
            std::invoke(Method, static_cast<Target*>(call.object), args...);
        }
    }

    template <auto Function>
    static void InvokeFree(const Call* /*calls*/, const std::size_t count, std::uint64_t /*allAliveAt*/,
                           Param<Args>... args) {
        for (std::size_t i = 0; i < count; ++i) std::invoke(Function, args...);
    }

    template <class Function>
    static void InvokeFunctor(const Call* const calls, const std::size_t count, const std::uint64_t allAliveAt,
                              Param<Args>... args) {
        for (const Call& call : std::span(calls, count)) {
            if (!IsDead(call, allAliveAt)) std::invoke(*static_cast<const Function*>(call.object), args...);
        }
    }

    const void* m_target = nullptr;  // identity: the object or the key
    const void* m_method = nullptr;  // identity: the bound function
    Call m_call{nullptr, &kNeverAlive};
    Invoker m_invoke = nullptr;
    engine::LifeToken m_liveness;          // owns the flag of an engine object target
    std::shared_ptr<const void> m_storage;  // owns a bound function object
};
