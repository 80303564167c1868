/*
 * Defines how a field of each supported type is read from template JSON. ReadField picks the
 * FieldCodec specialisation by the field's static type, and compound codecs call the codec of
 * their element type, so lists of vectors or optional strings need no code of their own. Read
 * reports a mismatch by returning false with the reason in the error string. After a clone,
 * RemapField gives codecs that define Remap the chance to re-point what they hold.
 */
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/clone_map.h"
#include "engine/core/tree_builder.h"
#include "engine/math/quaternion.h"

namespace engine {

class GameObject;
class TreeBuilder;

// How one field type is read from template JSON, re-pointed after a clone, and named.
// Specialisations cover scalars, strings, enums, vectors, rotations, lists, references and
// nested records (types with a static DescribeRecord).
template <class T, class Enable = void>
struct FieldCodec;

// A type with no specialisation fails to compile here, because the primary template is only
// declared.
template <class T>
bool ReadField(T& out, const Json& json, TreeBuilder& builder, std::string& error) {
    return FieldCodec<T>::Read(out, json, builder, error);
}

template <class T>
void RemapField(T& value, const CloneMap& clones) {
    // Remap is optional: for a codec without one, such as the scalars here, this compiles to
    // nothing and the value stays as it was.
    if constexpr (requires { FieldCodec<T>::Remap(value, clones); }) FieldCodec<T>::Remap(value, clones);
}

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static bool Read(bool& out, const Json& json, TreeBuilder&, std::string& error) {
        // The comma expression sets the message and then yields false, the pattern the codecs here
        // use for a mismatch.
        if (!json.is_boolean()) return (error = "expected a boolean"), false;
        out = json.get<bool>();
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static std::string TypeName() {
        if constexpr (std::is_floating_point_v<T>) return sizeof(T) == 4 ? "float" : "double";
        return sizeof(T) == 8 ? "int64" : "int";
    }
    static bool Read(T& out, const Json& json, TreeBuilder&, std::string& error) {
        if constexpr (std::is_integral_v<T>) {
            // An integer field refuses 2.0, which JSON parsing keeps as a float, while a float
            // field accepts a plain 2.
            if (!json.is_number_integer()) return (error = "expected an integer"), false;
        } else if (!json.is_number()) {
            return (error = "expected a number"), false;
        }
        out = json.get<T>();
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string TypeName() { return "enum"; }
    static bool Read(T& out, const Json& json, TreeBuilder&, std::string& error) {
        // Enums are written as their number; a name such as "Low" is refused.
        if (!json.is_number_integer()) return (error = "expected an enum value"), false;
        out = static_cast<T>(json.get<std::underlying_type_t<T>>());
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static bool Read(std::string& out, const Json& json, TreeBuilder&, std::string& error) {
        if (!json.is_string()) return (error = "expected a string"), false;
        out = json.get<std::string>();
        return true;
    }
};

template <glm::length_t L>
struct FieldCodec<glm::vec<L, float>> {
    static std::string TypeName() { return "vector" + std::to_string(L); }
    static bool Read(glm::vec<L, float>& out, const Json& json, TreeBuilder&, std::string& error) {
        if (!json.is_array() || json.size() != L) return (error = "expected " + std::to_string(L) + " numbers"), false;
        for (glm::length_t i = 0; i < L; ++i) {
            if (!json[i].is_number()) return (error = "expected a number"), false;
            // Components are stored as they are read, so [1, 2, "x"] fails with the first two
            // already in the output.
            out[i] = json[i].get<float>();
        }
        return true;
    }
};

// Rotations are written as Euler angles in degrees, [x, y, z].
template <>
struct FieldCodec<glm::quat> {
    static std::string TypeName() { return "quaternion"; }
    static bool Read(glm::quat& out, const Json& json, TreeBuilder& builder, std::string& error) {
        // Read into a local first, so a bad rotation leaves the output untouched.
        glm::vec3 degrees;
        if (!FieldCodec<glm::vec3>::Read(degrees, json, builder, error)) return false;
        out = Quat::Euler(degrees);
        return true;
    }
};

// An optional value is present exactly when the template writes it.
template <class T>
struct FieldCodec<std::optional<T>> {
    static std::string TypeName() { return FieldCodec<T>::TypeName() + "?"; }
    static bool Read(std::optional<T>& out, const Json& json, TreeBuilder& builder, std::string& error) {
        // A JSON null does not stand for absence: it goes to T's codec, so null for an optional
        // float fails with "expected a number".
        T value{};
        if (!FieldCodec<T>::Read(value, json, builder, error)) return false;
        out = std::move(value);
        return true;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string TypeName() { return FieldCodec<T>::TypeName() + "[]"; }
    static bool Read(std::vector<T>& out, const Json& json, TreeBuilder& builder, std::string& error) {
        if (!json.is_array()) return (error = "expected a list"), false;
        // References resolve later into the elements: size the list once, never grow it after.
        out.assign(json.size(), T{});
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Each level puts its index in front, so a bad number in a list of lists reads "[0]
            // [1] expected a number": outer index first, then inner.
            if (!FieldCodec<T>::Read(out[i], json[i], builder, error)) {
                // Appended to a fresh string: GCC 12 warns falsely (-Wrestrict) on "[" + std::string&&.
                error = std::string("[").append(std::to_string(i)).append("] ").append(error);
                return false;
            }
        }
        return true;
    }
    static void Remap(std::vector<T>& values, const CloneMap& clones) {
        // Going through RemapField lets lists of plain values pass unchanged and lists of lists
        // reach their innermost elements.
        for (T& value : values) RemapField(value, clones);
    }
};

}  // namespace engine

#include "engine/core/ref_codec.h"
#include "engine/core/record_codec.h"
