/*
 * Keeps one TypeInfo per registered name and answers lookups of types, fields and methods. Each
 * TypeInfo is allocated on its own, so the pointers in the registration list and the base links
 * stay valid as more types are added.
 */
#include "engine/core/type_registry.h"

#include <algorithm>

#include "engine/core/registered_types.h"

namespace engine {

namespace {

std::vector<const TypeInfo*>& RegistrationOrder() {
    static std::vector<const TypeInfo*> types;
    return types;
}

}  // namespace

std::vector<const TypeInfo*> RegisteredTypes() { return RegistrationOrder(); }

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto it = m_types.find(name);
    return it == m_types.end() ? nullptr : it->second.get();
}

// The name must be new, which Register checks first: emplace keeps an existing entry, and the
// returned reference would then outlive its TypeInfo.
TypeInfo& TypeRegistry::Add(std::string_view name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    TypeInfo& added = *info;
    m_types.emplace(std::string(name), std::move(info));
    // A type is listed before its Describe runs, so a base first registered through Base comes
    // after its derived type.
    RegistrationOrder().push_back(&added);
    return added;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    return it == fields.end() ? nullptr : &*it;
}

const MethodInfo* TypeInfo::FindDeclaredMethod(std::string_view methodName,
                                                std::span<const std::string> parameterTypes) const {
    for (const MethodInfo& method : methods) {
        if (method.name == methodName &&
            std::equal(method.parameterTypes.begin(), method.parameterTypes.end(), parameterTypes.begin(),
                       parameterTypes.end())) {
            return &method;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, std::size_t arity) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const MethodInfo& method : type->methods) {
            // The nearest type wins, then the first declared among its overloads with this many
            // parameters.
            if (method.name == methodName && method.parameterTypes.size() == arity) return &method;
        }
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        // Comparing addresses is enough, as each name has one TypeInfo.
        if (type == &other) return true;
    }
    return false;
}

}  // namespace engine
