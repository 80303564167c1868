#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Component;
struct MethodInfo;
struct TypeInfo;

// Where a lookup by parameter types looks: the type itself only, or the type and then its bases.
enum class MethodSearch { OwnType, TypeAndBases };

// The one way to reach a method by name (editor-wired calls, messages, sequences, SendMessage).
// Lookups on a component go through the type description it keeps since it was attached, so a
// call hashes no type name. None when there is no such method.
const MethodInfo* FindMethodByName(const TypeInfo* type, std::string_view name,
                                   std::span<const std::string> parameterTypes, MethodSearch search);
const MethodInfo* FindMethodByName(const Component& component, std::string_view name,
                                   std::span<const std::string> parameterTypes, MethodSearch search);
// The first method of that name taking `arity` arguments, on the type and then its bases.
const MethodInfo* FindMethodByName(const Component& component, std::string_view name, std::size_t arity);

// Finds the method as above and calls it: what it returns (an empty any for void), or none when
// there is no such method or the arguments do not fit its parameters.
std::optional<std::any> CallByName(Component& component, std::string_view name,
                                   std::span<const std::string> parameterTypes, MethodSearch search,
                                   std::span<const std::any> arguments = {});

}  // namespace engine
