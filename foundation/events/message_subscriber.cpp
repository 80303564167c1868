/*
 * Turns configured data into a live event subscription. Each lifecycle hook acts only when the
 * configured moment is its own; SubscribeToEvent then resolves the target's method, picks a
 * subscribe function for its payload and stores the remover that UnsubscribeToEvent runs. With a
 * WaitForCall setting no hook matches, so the step has to be called directly.
 */
#include "foundation/events/message_subscriber.h"

#include "engine/core/call_by_name.h"
#include "engine/core/log.h"
#include "foundation/events/subscriber_payloads.h"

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
    // The method lookup needs the names as ReflectedName gives them, while the payload lookup
    // below takes the configured name itself.
    for (const std::string& name : m_paramTypes) names.push_back(SubscriberPayloads::ReflectedName(name));
    const engine::MethodInfo* method =
        engine::FindMethodByName(*target, m_methodToCallName, names, engine::MethodSearch::OwnType);
    if (!method) return;
    // No names selects the payload-free subscriber and one name is looked up; two or more give
    // null, which ends in the warning.
    const SubscriberPayloads::Subscribe subscribe =
        names.empty() ? &SubscriberPayloads::SubscribeWithout
                      : (names.size() == 1 ? SubscriberPayloads::Find(m_paramTypes.front()) : nullptr);
    if (!subscribe) {
        engine::Log::Warning("MessageSubscriber: unsupported parameter types for " + m_methodToCallName);
        return;
    }
    SubscriberSubscription subscription = subscribe(m_eventId, *target, *method);
    m_callbackReference = std::move(subscription.callback);
    m_removeListenerGeneric = std::move(subscription.remove);
}

void MessageSubscriber::UnsubscribeToEvent() {
    // Empty until a subscription has succeeded, and calling an empty std::function throws.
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
