/*
 * Times closest-point search on a spline, curve evaluation and random number generation, the first
 * two at several input sizes.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/animation_curve.h"
#include "engine/math/bezier_spline.h"

namespace {

using namespace engine;

// A path of n curves winding along +z, as a running path would.
BezierSpline Path(int curves) {
    std::vector<Vector3> points;
    // Neighbouring curves share an end point, so n curves take 3n + 1 points: 4 for one curve, 25
    // for eight. With points 2 apart, each curve covers 6 units of z.
    for (int i = 0; i <= curves * 3; ++i) {
        const float z = static_cast<float>(i) * 2.0f;
        points.emplace_back(std::sin(z * 0.1f) * 5.0f, 0.0f, z);
    }
    return *BezierSpline::Create(std::move(points));
}

void BM_SplineClosestParam(benchmark::State& state) {
    const BezierSpline spline = Path(static_cast<int>(state.range(0)));
    // The fixed seed repeats the same query points in every run.
    RandomGenerator random(1);
    for (auto _ : state) {
        // The z range matches the path's length of 6 per curve. Drawing the point is timed too.
        const Vector3 point(random.Range(-6.0f, 6.0f), 1.0f, random.Range(0.0f, 6.0f * state.range(0)));
        benchmark::DoNotOptimize(spline.GetClosestParam(point));
    }
}
BENCHMARK(BM_SplineClosestParam)->Arg(1)->Arg(8)->Arg(32);

void BM_CurveEvaluate(benchmark::State& state) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < state.range(0); ++i) {
        keys.emplace_back(static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f);
    }
    AnimationCurve curve(std::move(keys));
    // Time only grows, so looping brings it back among the keys: 16 keys span 15, and time 15.17
    // reads at 0.17.
    curve.SetPostWrapMode(WrapMode::Loop);
    float time = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(time));
        time += 0.37f;
    }
}
BENCHMARK(BM_CurveEvaluate)->Arg(2)->Arg(16);

void BM_RandomValue(benchmark::State& state) {
    RandomGenerator random(1);
    for (auto _ : state) benchmark::DoNotOptimize(random.value());
}
BENCHMARK(BM_RandomValue);

}  // namespace
