#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "character/customization/character_customization.h"
#include "character/sets/set_detection.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "run/register_types.h"
#include "run/runner/zorvik_character.h"

namespace {

// The game's inventory and runner template, the runner started in its default look.
class Dressing {
public:
    Dressing() {
        engine::RegisterPhysicsTypes();
        RegisterEconomyTypes();
        RegisterRunTypes();
        const engine::GameObject* inventorySource = world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory");
        const engine::GameObject* runnerSource = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        if (!inventorySource || !runnerSource) return;
        world.Instantiate(*inventorySource);
        runner = world.Instantiate(*runnerSource)->GetComponent<ZorvikCharacter>();
        world.Step();
        inventory = ZK::Store::TovoInventory::Instance();
    }

    engine::World world;
    ZorvikCharacter* runner = nullptr;
    ZK::Store::TovoInventory* inventory = nullptr;
};

// Dressing the runner in a whole string: four part templates instantiated and attached, the rig
// rebound, and the outfit set put on or taken off (every other string is the Ninja set). The
// end-of-frame removal of the replaced parts is not timed.
void BM_DressRunnerFromString(benchmark::State& state) {
    Dressing dressing;
    if (!dressing.runner || !dressing.runner->customization()) {
        state.SkipWithError("the game's runner or inventory did not load");
        return;
    }
    constexpr std::array<std::string_view, 2> kLooks{"H019C019L019B019", "H000C000L000B000"};
    std::size_t look = 0;
    for (auto _ : state) {
        dressing.runner->customization()->ChangeByCustomizationString(kLooks[look]);
        look = 1 - look;
        state.PauseTiming();
        dressing.world.Step();
        state.ResumeTiming();
    }
}

// Finding the set a string wears: four part products looked up by id.
void BM_WornSetOfString(benchmark::State& state) {
    Dressing dressing;
    if (!dressing.inventory) {
        state.SkipWithError("the game's inventory did not load");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ZK::Sets::WornSet(dressing.inventory, "L019H019B019C019"));
}

BENCHMARK(BM_DressRunnerFromString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WornSetOfString)->Unit(benchmark::kNanosecond);

}  // namespace
