/*
 * Fills a TypeInfo from a component class's own description of itself. TypeRegistry::Register
 * hands the builder to T::Describe, whose calls to Base, Field and Method turn member pointers
 * into type-erased functions working on a Component. Those functions cast the Component to T
 * without a check, so callers must pass an object that really is a T.
 */
#pragma once

#include <any>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/field_codec.h"

namespace engine {

template <class A>
std::string ParameterTypeName() {
    using Plain = std::remove_cvref_t<A>;
    // FindDeclaredMethod compares these strings, so the order of the cases decides how a parameter
    // is spelled: a codec's name first, then the class name behind a pointer, last the
    // implementation-defined typeid name.
    if constexpr (requires { FieldCodec<Plain>::TypeName(); }) {
        return FieldCodec<Plain>::TypeName();
    } else if constexpr (std::is_pointer_v<Plain> && requires { std::remove_pointer_t<Plain>::StaticTypeName(); }) {
        return std::string(std::remove_pointer_t<Plain>::StaticTypeName());
    } else {
        return typeid(Plain).name();
    }
}

// Declares the fields and methods of component type T (see TypeRegistry::Register).
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    // Takes over the fields of an already registrable base type.
    template <class B>
    TypeBuilder& Base() {
        const TypeInfo& base = TypeRegistry::Instance().Register<B>();
        m_info.base = &base;
        // Copies the base's fields, while its methods stay behind the base link, where FindMethod
        // looks. Fields land in the order of the calls, and FindField takes the first match.
        m_info.fields.insert(m_info.fields.end(), base.fields.begin(), base.fields.end());
        return *this;
    }

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        FieldInfo field;
        field.name = std::move(name);
        field.typeName = FieldCodec<M>::TypeName();
        field.read = [member](Component& component, const Json& json, TreeBuilder& builder, std::string& error) {
            return ReadField(static_cast<T&>(component).*member, json, builder, error);
        };
        field.copy = [member](const Component& source, Component& target) {
            static_cast<T&>(target).*member = static_cast<const T&>(source).*member;
        };
        field.remap = [member](Component& component, const CloneMap& clones) {
            RemapField(static_cast<T&>(component).*member, clones);
        };
        field.get = [member](const Component& component) { return std::any(static_cast<const T&>(component).*member); };
        field.set = [member](Component& component, const std::any& value) {
            // The type must match exactly: an any holding an int does not set a float field, which
            // then keeps its value.
            const M* typed = std::any_cast<M>(&value);
            if (!typed) return false;
            static_cast<T&>(component).*member = *typed;
            return true;
        };
        m_info.fields.push_back(std::move(field));
        return *this;
    }

    template <class R, class... A>
    TypeBuilder& Method(std::string name, R (T::*method)(A...)) {
        MethodInfo info;
        info.name = std::move(name);
        info.parameterTypes = {ParameterTypeName<A>()...};
        info.declaringType = m_info.name;
        info.call = [method](Component& component, std::span<const std::any> arguments) {
            return Invoke(static_cast<T&>(component), method, arguments, std::index_sequence_for<A...>{});
        };
        // Holds its own copy of call, since info is moved into the list below. A void method still
        // gives true, because its empty any sits in a filled optional.
        info.invoke = [call = info.call](Component& component, std::span<const std::any> arguments) {
            return call(component, arguments).has_value();
        };
        m_info.methods.push_back(std::move(info));
        return *this;
    }

    void Finish() {}

private:
    template <class R, class... A, std::size_t... I>
    static std::optional<std::any> Invoke(T& target, R (T::*method)(A...), std::span<const std::any> arguments,
                                          std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(A)) return std::nullopt;
        const std::tuple<const std::remove_cvref_t<A>*...> typed{std::any_cast<std::remove_cvref_t<A>>(&arguments[I])...};
        // Each argument must hold exactly the parameter's type without const or reference. On one
        // mismatch the method is not called at all.
        if (((std::get<I>(typed) == nullptr) || ...)) return std::nullopt;
        if constexpr (std::is_void_v<R> || !std::is_copy_constructible_v<std::decay_t<R>>) {
            // A result an any cannot hold is dropped, as a void one.
            (target.*method)(*std::get<I>(typed)...);
            return std::any();
        } else {
            return std::any((target.*method)(*std::get<I>(typed)...));
        }
    }

    TypeInfo& m_info;
};

}  // namespace engine
