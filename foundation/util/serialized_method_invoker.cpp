#include "foundation/util/serialized_method_invoker.h"

void SerializedMethodInvoker::Describe(engine::TypeBuilder<SerializedMethodInvoker>& type) {
    type.Field("m_targetComponent", &SerializedMethodInvoker::m_targetComponent)
        .Field("m_showPrivateMethods", &SerializedMethodInvoker::m_showPrivateMethods)
        .Field("m_methodName", &SerializedMethodInvoker::m_methodName)
        .Field("m_paramTypes", &SerializedMethodInvoker::m_paramTypes)
        .Method("InvokeMethod", &SerializedMethodInvoker::InvokeMethod);
}

void SerializedMethodInvoker::InvokeMethod() {
    engine::Component* target = m_targetComponent.Get();
    if (!target || !m_paramTypes.empty()) return;
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(target->TypeName());
    const engine::MethodInfo* method = type ? type->FindDeclaredMethod(m_methodName, m_paramTypes) : nullptr;
    if (method) method->invoke(*target, {});
}
