#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Connects a dispatcher event to a method of another component, configured as data: the
// method is found by name and parameter type names among the methods the target's own class
// declares, and a handler of the method's payload type (none, or one added to
// SubscriberPayloads) is subscribed at the chosen moment.
class MessageSubscriber : public engine::Component {
    ENGINE_COMPONENT(MessageSubscriber)
public:
    enum class SubscribeCallback { Awake = 0, Start = 1, OnEnable = 2, WaitForCall = 3 };
    enum class UnsubscribeCallback { OnDestroy = 0, OnDisable = 1, WaitForCall = 2 };

    engine::Ref<engine::Component> m_targetComponent;
    std::string m_methodToCallName;
    std::vector<std::string> m_paramTypes;
    bool m_showPrivateMethods = false;
    SubscribeCallback m_subscribeOn = SubscribeCallback::Start;
    UnsubscribeCallback m_unsubscribeOn = UnsubscribeCallback::OnDestroy;
    std::uint32_t m_eventId = 0;

    static void Describe(engine::TypeBuilder<MessageSubscriber>& type);

    void SubscribeToEvent();
    void UnsubscribeToEvent();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The handler of the last subscription (a Callback<...>), empty before the first.
    const std::any& callbackReference() const { return m_callbackReference; }

private:
    std::any m_callbackReference;
    std::function<void()> m_removeListenerGeneric;
};
