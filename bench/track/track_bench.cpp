/*
 * Measures path queries and operations on environment types. For the path, EightStreets lays a
 * fixed row of streets and RunAlongThePath() feeds a query with distances that move along it and a
 * little beyond its end. The type benchmarks need no world and work on a few values built by
 * Sample().
 */
#include <benchmark/benchmark.h>

#include <any>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "support/allocation_counter.h"
#include "track/environment/enviroment_type.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"
#include "track/street/street_controller.h"

namespace {

// A path of 8 kept streets: straight ones of 50 and 80 and quarter turns to the right.
class EightStreets {
public:
    EightStreets() {
        RegisterTrackTypes();
        path = world.CreateGameObject("Path")->AddComponent<PathController>();
        // i = 2 and 5 are bends; the others are 50 long for even i and 80 for odd i. The lengths
        // add up to 390 + 2 * 31.4203 = 452.84.
        for (int i = 0; i < 8; ++i) path->AddToPath(i % 3 == 2 ? Bend() : Straight(i % 2 == 0 ? 50.0f : 80.0f));
    }

    engine::World world;
    PathController* path = nullptr;

private:
    StreetController* Make(std::vector<engine::Vector3> points, float length) {
        engine::GameObject* object = world.CreateGameObject("street");
        auto* curve = object->AddComponent<engine::BezierSplineComponent>();
        curve->SetSpline(*engine::BezierSpline::Create(std::move(points)));
        auto* street = object->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        engine::TypeRegistry::Instance().Get<StreetController>()->FindField("m_streetLength")->set(*street, std::any(length));
        return street;
    }
    StreetController* Straight(float length) {
        return Make({{0, 0, 0}, {0, 0, length / 3}, {0, 0, 2 * length / 3}, {0, 0, length}}, length);
    }
    // The inner points make the cubic follow a quarter circle of radius 20 around (20, 0, 0),
    // turning from +z to +x. The length given is close to the circle's 31.4159.
    StreetController* Bend() { return Make({{0, 0, 0}, {0, 0, 11.0457f}, {8.9543f, 0, 20}, {20, 0, 20}}, 31.4203f); }
};

template <class Query>
void RunAlongThePath(benchmark::State& state, const Query& query) {
    EightStreets track;
    const float length = track.path->maxLength();
    float distance = 0.0f;
    // One untimed query first, so anything allocated only on first use is not counted.
    query(*track.path, distance);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        query(*track.path, distance);
        distance += 7.3f;
        // Distances reach up to 20 past the end before they wrap. With a length of 452.84 the 65th
        // step gives 474.5, which wraps to about 1.66, so the next lap asks for other points than
        // the first.
        if (distance > length + 20.0f) distance -= length + 20.0f;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_GetPositionWithOverflow(benchmark::State& state) {
    RunAlongThePath(state, [](const PathController& path, float distance) {
        benchmark::DoNotOptimize(path.GetPosition(distance, 1.5f, true, false));
    });
}
BENCHMARK(BM_GetPositionWithOverflow);

void BM_GetStreetAtDistance(benchmark::State& state) {
    RunAlongThePath(state, [](const PathController& path, float distance) {
        benchmark::DoNotOptimize(path.GetStreetAt(distance));
    });
}
BENCHMARK(BM_GetStreetAtDistance);

EnviromentType Sample(std::int32_t generic, std::int32_t rio, EnviromentLaneWidth lanes) {
    EnviromentType type;
    type.AddStyle(EnviromentCity::Generic, generic);
    type.AddStyle(EnviromentCity::Rio, rio);
    type.SetLanes(lanes);
    return type;
}

void BM_EnviromentTypeContains(benchmark::State& state) {
    const EnviromentType types[] = {Sample(3, 0, EnviromentLaneWidth::Three), Sample(2, 8, EnviromentLaneWidth::Five),
                                    Sample(0, 9, EnviromentLaneWidth::None), Sample(-1, -1, EnviromentLaneWidth::All)};
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask works as a modulo because there are four types. Each is tested against the
        // next, and i = 3 tests the last against the first, so the loop does not repeat one fixed
        // answer.
        benchmark::DoNotOptimize(types[i & 3].Contains(types[(i + 1) & 3]));
        ++i;
    }
}
BENCHMARK(BM_EnviromentTypeContains);

void BM_EnviromentTypeHash(benchmark::State& state) {
    EnviromentType type = Sample(3, 8, EnviromentLaneWidth::Three);
    for (auto _ : state) {
        // Makes the compiler treat the value as used outside the loop's view, so it cannot compute
        // the hash once and reuse it.
        benchmark::DoNotOptimize(type);
        benchmark::DoNotOptimize(type.GetHashCode());
    }
}
BENCHMARK(BM_EnviromentTypeHash);

}  // namespace
