#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Calls a method chosen as data on a target component: a method of that name and those
// parameter type names declared by the target's own class. Only a method without parameters
// can be called this way.
class SerializedMethodInvoker : public engine::Component {
    ENGINE_COMPONENT(SerializedMethodInvoker)
public:
    engine::Ref<engine::Component> m_targetComponent;
    // The method table holds only bindable methods, so this choice changes nothing.
    bool m_showPrivateMethods = false;
    std::string m_methodName;
    std::vector<std::string> m_paramTypes;

    static void Describe(engine::TypeBuilder<SerializedMethodInvoker>& type);

    engine::Component* targetComponent() const { return m_targetComponent.Get(); }
    const std::string& methodName() const { return m_methodName; }

    // Does nothing when the target is gone or no parameterless method matches.
    void InvokeMethod();
};
