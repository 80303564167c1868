#include <benchmark/benchmark.h>

#include <vector>

#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "run/register_types.h"
#include "support/allocation_counter.h"

namespace {

// Runner rigs from the runner template (its real controller and armature), posed, fed the
// per-frame writes the runner makes: lane-switch speed, velocity, pose and ground state.
class Rigs {
public:
    explicit Rigs(int count) {
        engine::RegisterPhysicsTypes();
        RegisterRunTypes();
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        for (int i = 0; i < count && source; ++i) {
            engine::GameObject* runner = world.Instantiate(*source);
            armatures.push_back(runner->transform().Find("Rig")->gameObject().GetComponent<ZK::CharacterArmature>());
        }
        world.Step();
    }
    // One frame of writes; velocity and ground change as they do in a run with lane switches.
    void Frame(int frame) {
        const float lateral = (frame / 30) % 2 == 0 ? 4.0f : -4.0f;
        for (ZK::CharacterArmature* const armature : armatures) {
            armature->SetMaxLaneSwitchVelocity(10.0f);
            armature->SetMovementLocalVelocity({lateral, 0.0f, 12.0f});
            armature->SetVerticalPose(0.0f);
            armature->SetGroundState(frame % 45 < 40 ? 1.0f : 0.0f);
        }
    }

    engine::World world;
    std::vector<ZK::CharacterArmature*> armatures;
};

void RunFrames(benchmark::State& state, const int runners) {
    Rigs rigs(runners);
    if (rigs.armatures.size() != static_cast<std::size_t>(runners)) {
        state.SkipWithError("the runner template did not load");
        return;
    }
    int frame = 0;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) rigs.Frame(frame++);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}

void BM_ArmatureFrameWritesOneRunner(benchmark::State& state) { RunFrames(state, 1); }
void BM_ArmatureFrameWritesThreeRaceRunners(benchmark::State& state) { RunFrames(state, 3); }

BENCHMARK(BM_ArmatureFrameWritesOneRunner);
BENCHMARK(BM_ArmatureFrameWritesThreeRaceRunners);

}  // namespace
