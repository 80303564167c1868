/*
 * Lets an animation curve be read as a field by handing the JSON to the curve's own parser.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/math/animation_curve.h"

namespace engine {

// A curve field is the curve's JSON form (AnimationCurve::FromJson).
template <>
struct FieldCodec<AnimationCurve> {
    static std::string TypeName() { return "curve"; }
    static bool Read(AnimationCurve& out, const Json& json, TreeBuilder&, std::string& error) {
        std::optional<AnimationCurve> parsed = AnimationCurve::FromJson(json);
        if (!parsed) return (error = "expected a curve"), false;
        // Reached only after parsing succeeded, so a bad curve leaves the old one in place.
        out = std::move(*parsed);
        return true;
    }
};

}  // namespace engine
