#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/json.h"
#include "engine/core/string_hash.h"

namespace engine {

class Component;
class TreeBuilder;

// A serialisable field of a component: read from a template, copied by Instantiate, and
// reachable by name.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<bool(Component&, const Json&, TreeBuilder&, std::string& error)> read;
    std::function<void(const Component& source, Component& target)> copy;
    std::function<void(Component&, const CloneMap&)> remap;
    std::function<std::any(const Component&)> get;
    std::function<bool(Component&, const std::any&)> set;
};

// A method reachable by name (editor-wired callbacks, messages). Arguments are passed as
// std::any holding exactly the parameter types.
struct MethodInfo {
    std::string name;
    std::vector<std::string> parameterTypes;
    std::string declaringType;
    // False when the arguments do not match the parameters.
    std::function<bool(Component&, std::span<const std::any>)> invoke;
    // The same call keeping what the method returns (an empty any for void); none when the
    // arguments do not match the parameters.
    std::function<std::optional<std::any>(Component&, std::span<const std::any>)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;    // own fields followed by the base's
    std::vector<MethodInfo> methods;  // declared by this type only
    const TypeInfo* base = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    // Declared by exactly this type, with exactly these parameter type names.
    const MethodInfo* FindDeclaredMethod(std::string_view methodName, std::span<const std::string> parameterTypes) const;
    // By name and arity, searching base types too.
    const MethodInfo* FindMethod(std::string_view methodName, std::size_t arity) const;
    bool IsA(const TypeInfo& other) const;
};

template <class T>
class TypeBuilder;

// Every component type, by its type name. Registration happens once per type; each module
// registers its types in its own RegisterTypes function.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    const TypeInfo& Register();
    const TypeInfo* Find(std::string_view name) const;
    template <class T>
    const TypeInfo* Get() const {
        return Find(T::StaticTypeName());
    }

private:
    TypeInfo& Add(std::string_view name);
    StringMap<std::unique_ptr<TypeInfo>> m_types;
};

}  // namespace engine

#include "engine/core/type_builder.h"

namespace engine {

template <class T>
const TypeInfo& TypeRegistry::Register() {
    if (const TypeInfo* existing = Find(T::StaticTypeName())) return *existing;
    TypeInfo& info = Add(T::StaticTypeName());
    if constexpr (!std::is_abstract_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    TypeBuilder<T> builder(info);
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    builder.Finish();
    return info;
}

template <class T>
const TypeInfo& RegisterComponent() {
    return TypeRegistry::Instance().Register<T>();
}

}  // namespace engine
