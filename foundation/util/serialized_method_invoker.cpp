/*
 * Exposes the target and method name as named fields and calls that method on request.
 */
#include "foundation/util/serialized_method_invoker.h"

#include "engine/core/call_by_name.h"

void SerializedMethodInvoker::Describe(engine::TypeBuilder<SerializedMethodInvoker>& type) {
    type.Field("m_targetComponent", &SerializedMethodInvoker::m_targetComponent)
        .Field("m_showPrivateMethods", &SerializedMethodInvoker::m_showPrivateMethods)
        .Field("m_methodName", &SerializedMethodInvoker::m_methodName)
        .Field("m_paramTypes", &SerializedMethodInvoker::m_paramTypes)
        .Method("InvokeMethod", &SerializedMethodInvoker::InvokeMethod);
}

void SerializedMethodInvoker::InvokeMethod() {
    engine::Component* target = m_targetComponent.Get();
    // No argument values are stored, so a method with parameters is turned down before the lookup.
    // Past this line m_paramTypes is empty.
    if (!target || !m_paramTypes.empty()) return;
    engine::CallByName(*target, m_methodName, m_paramTypes, engine::MethodSearch::OwnType);
}
