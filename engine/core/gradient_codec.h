#pragma once

#include <string>
#include <vector>

#include "engine/core/color_codec.h"
#include "engine/core/field_codec.h"
#include "engine/core/record_codec.h"
#include "engine/math/gradient.h"

namespace engine {

// A gradient field is {"colorKeys": [{"color": [r, g, b], "time": t}, ...],
// "alphaKeys": [{"alpha": a, "time": t}, ...]}; either list may be left out.
template <>
struct FieldCodec<Gradient> {
    static std::string TypeName() { return "gradient"; }
    static bool Read(Gradient& out, const Json& json, TreeBuilder& builder, std::string& error) {
        if (!json.is_object()) return (error = "expected a gradient object"), false;
        std::vector<GradientColorKey> colors;
        std::vector<GradientAlphaKey> alphas;
        if (json.contains("colorKeys") && !ReadField(colors, json["colorKeys"], builder, error)) return false;
        if (json.contains("alphaKeys") && !ReadField(alphas, json["alphaKeys"], builder, error)) return false;
        out.SetKeys(std::move(colors), std::move(alphas));
        return true;
    }
};

}  // namespace engine
