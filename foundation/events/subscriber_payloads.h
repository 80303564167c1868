#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"

// A data-configured handler subscribed to the dispatcher: its Callback<...> and how to take it out.
struct SubscriberSubscription {
    std::any callback;
    std::function<void()> remove;
};

// The payload types a data-configured subscriber can bind. Each library adds its own types once,
// each through one adaptor compiled for that type alone; a handler takes none or one of them.
class SubscriberPayloads {
public:
    using Subscribe = SubscriberSubscription (*)(std::uint32_t eventId, engine::Component& target,
                                                 const engine::MethodInfo& method);

    // Adds T under its full type name, when given, and its reflection name. A name added already
    // keeps its first meaning: types that share a reflection name (enumerations) are told apart
    // by their full names only.
    template <class T>
    static void Register(std::string_view fullTypeName = {});

    // The adaptor of the payload type with this full or reflection name, or null.
    static Subscribe Find(std::string_view typeName);
    // The reflection name a full type name stands for; other names pass through.
    static std::string ReflectedName(const std::string& fullTypeName);

    // Subscribes a handler without payload.
    static SubscriberSubscription SubscribeWithout(std::uint32_t eventId, engine::Component& target,
                                                   const engine::MethodInfo& method);

private:
    template <class... Args>
    static SubscriberSubscription SubscribeWith(std::uint32_t eventId, engine::Component& target,
                                                const engine::MethodInfo& method);
    static void Add(std::string reflectionName, std::string_view fullTypeName, Subscribe subscribe);
};

namespace subscriber_detail {

// Calls the reflected method on the target while it lives.
template <class... Args>
struct ReflectedCall {
    engine::Ref<engine::Component> target;
    const engine::MethodInfo* method;

    void operator()(const Args&... args) const {
        engine::Component* component = target.Get();
        if (!component) return;
        const std::any arguments[sizeof...(Args) + 1] = {std::any(args)...};
        method->invoke(*component, std::span<const std::any>(arguments, sizeof...(Args)));
    }
};

}  // namespace subscriber_detail

template <class... Args>
SubscriberSubscription SubscriberPayloads::SubscribeWith(const std::uint32_t eventId, engine::Component& target,
                                                         const engine::MethodInfo& method) {
    // Equal to any other binding of the same target and method, like a bound member function.
    const auto callback = Callback<Args...>::BindMethod(
        &target, &method, subscriber_detail::ReflectedCall<Args...>{engine::Ref(&target), &method});
    Messenger::AddListener<Args...>(eventId, callback);
    return {callback, [eventId, callback] { Messenger::RemoveListener<Args...>(eventId, callback); }};
}

template <class T>
void SubscriberPayloads::Register(const std::string_view fullTypeName) {
    Add(engine::ParameterTypeName<T>(), fullTypeName, &SubscribeWith<T>);
}
