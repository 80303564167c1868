#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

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
    // How payload values are passed through the chain: by reference, so a broadcast copies nothing.
    template <class T>
    using Param = const T&;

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
        return Callback(nullptr, nullptr, &kMethodTag<Function>, &InvokeFree<Function>, std::nullopt, nullptr);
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

    void operator()(Param<Args>... args) const {
        if (IsTargetDestroyed()) return;
        m_invoke(m_object, args...);
    }

    // True when the target is an engine object that has been destroyed since binding.
    bool IsTargetDestroyed() const { return m_liveness && m_liveness->expired(); }

    // Liveness takes no part: a binding made while its object is being destroyed still removes
    // the one made at start.
    bool operator==(const Callback& other) const {
        return m_target == other.m_target && m_method == other.m_method;
    }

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
    using Invoker = void (*)(void* object, Param<Args>... args);

    // One address per bound function or function-object type; the identity of the method.
    template <auto Function>
    static constexpr char kMethodTag = 0;
    template <class Function>
    static constexpr char kFunctorTag = 0;

    Callback(const void* target, void* object, const void* method, Invoker invoke,
             std::optional<std::weak_ptr<const void>> liveness, std::shared_ptr<const void> storage)
        : m_target(target),
          m_object(object),
          m_method(method),
          m_invoke(invoke),
          m_liveness(std::move(liveness)),
          m_storage(std::move(storage)) {}

    // The invoker restores the exact pointer type, constness included.
    template <class T>
    static void* ErasedPointer(T* pointer) {
        return const_cast<void*>(static_cast<const void*>(pointer));
    }

    template <class T>
    static std::optional<std::weak_ptr<const void>> LivenessOf(const T* target) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (target) return target->Liveness();
        }
        return std::nullopt;
    }

    template <auto Method, class Target>
    static void InvokeMember(void* object, Param<Args>... args) {
        std::invoke(Method, static_cast<Target*>(object), args...);
    }

    template <auto Function>
    static void InvokeFree(void*, Param<Args>... args) {
        std::invoke(Function, args...);
    }

    template <class Function>
    static void InvokeFunctor(void* object, Param<Args>... args) {
        std::invoke(*static_cast<const Function*>(object), args...);
    }

    const void* m_target;                                  // identity: the object or the key
    void* m_object;                                        // what the invoker calls on
    const void* m_method;                                  // identity: the bound function
    Invoker m_invoke;
    std::optional<std::weak_ptr<const void>> m_liveness;  // set for engine objects only
    std::shared_ptr<const void> m_storage;                 // owns a bound function object
};
