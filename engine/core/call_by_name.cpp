/*
 * Finds registered methods by name and calls them. The component overloads start from the
 * component's kept type description, and CallByName joins the lookup with the call.
 */
#include "engine/core/call_by_name.h"

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

const MethodInfo* FindMethodByName(const TypeInfo* type, const std::string_view name,
                                   const std::span<const std::string> parameterTypes, const MethodSearch search) {
    // The nearest declaration wins, so a derived type's method is found before its base's. With
    // OwnType the step yields null and the loop ends after one pass; a null type never enters it.
    for (; type; type = search == MethodSearch::TypeAndBases ? type->base : nullptr) {
        if (const MethodInfo* method = type->FindDeclaredMethod(name, parameterTypes)) return method;
    }
    return nullptr;
}

const MethodInfo* FindMethodByName(const Component& component, const std::string_view name,
                                   const std::span<const std::string> parameterTypes, const MethodSearch search) {
    return FindMethodByName(component.typeInfo(), name, parameterTypes, search);
}

const MethodInfo* FindMethodByName(const Component& component, const std::string_view name, const std::size_t arity) {
    const TypeInfo* type = component.typeInfo();
    return type ? type->FindMethod(name, arity) : nullptr;
}

std::optional<std::any> CallByName(Component& component, const std::string_view name,
                                   const std::span<const std::string> parameterTypes, const MethodSearch search,
                                   const std::span<const std::any> arguments) {
    const MethodInfo* method = FindMethodByName(component, name, parameterTypes, search);
    // A void method gives an optional holding an empty any, so callers must test the optional, not
    // the any, to learn whether the call happened.
    return method ? method->call(component, arguments) : std::nullopt;
}

}  // namespace engine
