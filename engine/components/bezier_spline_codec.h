/*
 * Reads Bézier splines and single curves from template JSON. Both codecs let the list codec read
 * "points" into a local vector and assign the finished value only when every check has passed, so
 * a failed read leaves the field as it was.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/math/bezier_curve.h"
#include "engine/math/bezier_spline.h"

namespace engine {

// A spline field is {"points": [[x, y, z], ...], "loop": false}: 3n + 1 local control points.
template <>
struct FieldCodec<BezierSpline> {
    static std::string TypeName() { return "bezierSpline"; }
    static bool Read(BezierSpline& out, const Json& json, TreeBuilder& builder, std::string& error) {
        if (!json.is_object()) return (error = "expected {\"points\": [...], \"loop\": bool}"), false;
        std::vector<Vector3> points;
        const auto pointList = json.find("points");
        if (pointList == json.end() || !FieldCodec<std::vector<Vector3>>::Read(points, *pointList, builder, error)) {
            if (error.empty()) error = "expected \"points\"";
            return false;
        }
        bool loop = false;
        // "loop" may be left out and then stays false, but a value that is present and not a
        // boolean fails the whole read.
        if (const auto flag = json.find("loop"); flag != json.end() && !FieldCodec<bool>::Read(loop, *flag, builder, error)) {
            return false;
        }
        // Create decides whether the count fits: 4 or 7 points do (n = 1 or 2), 6 do not.
        std::optional<BezierSpline> spline = BezierSpline::Create(std::move(points), loop);
        if (!spline) return (error = "a spline needs 3n + 1 control points (n >= 1)"), false;
        out = std::move(*spline);
        return true;
    }
};

// A curve field is {"points": [[x, y, z] x 4]}: its four local control points.
template <>
struct FieldCodec<BezierCurve> {
    static std::string TypeName() { return "bezierCurve"; }
    static bool Read(BezierCurve& out, const Json& json, TreeBuilder& builder, std::string& error) {
        std::vector<Vector3> points;
        // A non-object yields the end iterator, so the test below covers it together with a
        // missing list.
        const auto pointList = json.is_object() ? json.find("points") : json.end();
        if (pointList == json.end() || !FieldCodec<std::vector<Vector3>>::Read(points, *pointList, builder, error) ||
            points.size() != BezierCurve::ControlPointCount()) {
            error = "expected {\"points\": [4 points]}";
            return false;
        }
        // The count check above is what makes indices 0 to 3 valid.
        out = BezierCurve(points[0], points[1], points[2], points[3]);
        return true;
    }
};

}  // namespace engine
