#include "foundation/events/message_subscriber.h"

#include <span>
#include <tuple>
#include <unordered_map>

#include "engine/core/call_by_name.h"
#include "engine/core/log.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"

namespace {

// Payload types a data-configured handler can take, with their reflection names.
using PayloadTypes = std::tuple<float, int, bool, std::string>;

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

struct Subscription {
    std::any callback;
    std::function<void()> remove;
};

template <class... Args>
Subscription SubscribeWith(std::uint32_t eventId, engine::Component& target,
                           const engine::MethodInfo& method) {
    // Equal to any other binding of the same target and method, like a bound member function.
    const auto callback =
        Callback<Args...>::BindMethod(&target, &method, ReflectedCall<Args...>{engine::Ref(&target), &method});
    Messenger::AddListener<Args...>(eventId, callback);
    return {callback, [eventId, callback] { Messenger::RemoveListener<Args...>(eventId, callback); }};
}

// Picks the payload type named by `names`. Every combination is a compiled handler type, so
// data-configured handlers take at most one parameter.
template <class... Chosen>
std::optional<Subscription> SubscribeFor(std::span<const std::string> names, std::uint32_t eventId, engine::Component& target,
                                         const engine::MethodInfo& method) {
    if (names.empty()) return SubscribeWith<Chosen...>(eventId, target, method);
    if constexpr (sizeof...(Chosen) < 1) {
        std::optional<Subscription> result;
        const auto tryType = [&]<class T>(std::type_identity<T>) {
            if (!result && names.front() == engine::ParameterTypeName<T>()) {
                result = SubscribeFor<Chosen..., T>(names.subspan(1), eventId, target, method);
            }
        };
        std::apply([&](auto... types) { (tryType(std::type_identity<decltype(types)>{}), ...); }, PayloadTypes{});
        return result;
    }
    return std::nullopt;
}

}  // namespace

std::string ReflectedParameterTypeName(const std::string& fullTypeName) {
    static const std::unordered_map<std::string, std::string> kNames = {
        {"System.Single", engine::ParameterTypeName<float>()},
        {"System.Int32", engine::ParameterTypeName<int>()},
        {"System.Boolean", engine::ParameterTypeName<bool>()},
        {"System.String", engine::ParameterTypeName<std::string>()},
    };
    const auto it = kNames.find(fullTypeName);
    return it == kNames.end() ? fullTypeName : it->second;
}

void MessageSubscriber::Describe(engine::TypeBuilder<MessageSubscriber>& type) {
    type.Field("m_targetComponent", &MessageSubscriber::m_targetComponent)
        .Field("m_methodToCallName", &MessageSubscriber::m_methodToCallName)
        .Field("m_paramTypes", &MessageSubscriber::m_paramTypes)
        .Field("m_showPrivateMethods", &MessageSubscriber::m_showPrivateMethods)
        .Field("m_subscribeOn", &MessageSubscriber::m_subscribeOn)
        .Field("m_unsubscribeOn", &MessageSubscriber::m_unsubscribeOn)
        .Field("m_eventId", &MessageSubscriber::m_eventId)
        .Method("SubscribeToEvent", &MessageSubscriber::SubscribeToEvent)
        .Method("UnsubscribeToEvent", &MessageSubscriber::UnsubscribeToEvent);
}

void MessageSubscriber::SubscribeToEvent() {
    engine::Component* target = m_targetComponent.Get();
    if (!target) return;
    std::vector<std::string> names;
    for (const std::string& name : m_paramTypes) names.push_back(ReflectedParameterTypeName(name));
    const engine::MethodInfo* method =
        engine::FindMethodByName(*target, m_methodToCallName, names, engine::MethodSearch::OwnType);
    if (!method) return;
    std::optional<Subscription> subscription = SubscribeFor<>(names, m_eventId, *target, *method);
    if (!subscription) {
        engine::Log::Warning("MessageSubscriber: unsupported parameter types for " + m_methodToCallName);
        return;
    }
    m_callbackReference = std::move(subscription->callback);
    m_removeListenerGeneric = std::move(subscription->remove);
}

void MessageSubscriber::UnsubscribeToEvent() {
    if (m_removeListenerGeneric) m_removeListenerGeneric();
}

void MessageSubscriber::Awake() {
    if (m_subscribeOn == SubscribeCallback::Awake) SubscribeToEvent();
}

void MessageSubscriber::Start() {
    if (m_subscribeOn == SubscribeCallback::Start) SubscribeToEvent();
}

void MessageSubscriber::OnEnable() {
    if (m_subscribeOn == SubscribeCallback::OnEnable) SubscribeToEvent();
}

void MessageSubscriber::OnDisable() {
    if (m_unsubscribeOn == UnsubscribeCallback::OnDisable) UnsubscribeToEvent();
}

void MessageSubscriber::OnDestroy() {
    if (m_unsubscribeOn == UnsubscribeCallback::OnDestroy) UnsubscribeToEvent();
}
