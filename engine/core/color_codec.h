#pragma once

#include <string>

#include "engine/core/field_codec.h"
#include "engine/math/color.h"

namespace engine {

// A colour field is [r, g, b] or [r, g, b, a] in linear 0..1 floats; alpha defaults to 1.
template <>
struct FieldCodec<Color> {
    static std::string TypeName() { return "color"; }
    static bool Read(Color& out, const Json& json, TreeBuilder&, std::string& error) {
        if (!json.is_array() || json.size() < 3 || json.size() > 4) return (error = "expected 3 or 4 numbers"), false;
        for (const Json& channel : json) {
            if (!channel.is_number()) return (error = "expected a number"), false;
        }
        out = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json.size() == 4 ? json[3].get<float>() : 1.0f};
        return true;
    }
};

// A 32-bit colour field is [r, g, b, a], each an integer 0..255.
template <>
struct FieldCodec<Color32> {
    static std::string TypeName() { return "color32"; }
    static bool Read(Color32& out, const Json& json, TreeBuilder&, std::string& error) {
        if (!json.is_array() || json.size() != 4) return (error = "expected 4 integers"), false;
        for (const Json& channel : json) {
            if (!channel.is_number_integer() || channel.get<int>() < 0 || channel.get<int>() > 255) {
                return (error = "expected integers 0..255"), false;
            }
        }
        const auto byte = [&json](const std::size_t i) { return static_cast<std::uint8_t>(json[i].get<int>()); };
        out = {byte(0), byte(1), byte(2), byte(3)};
        return true;
    }
};

}  // namespace engine
