/*
 * Times three effects seen during a run: redrawing a lightning bolt, a skybox physics step and
 * combining camera shakes. Each benchmark registers the component types, builds the smallest scene
 * the effect works in and brings it to a steady state before the timed loop. The loop then calls
 * the effect's method directly instead of stepping the world. The bolt and the shakes are checked
 * first, and the benchmark is skipped with an error if the load is not the intended one.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "character/effects/camera_shake.h"
#include "character/effects/camera_shake_manager.h"
#include "character/effects/lightning_bolt.h"
#include "character/effects/skybox_lighting_controller.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/line_renderer.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/register_types.h"
#include "run/runner/zorvik_character.h"

namespace {

// One redraw of a live bolt of 6 generations: 127 segments, a line of 65 points.
void LightningGeneration(benchmark::State& state) {
    RegisterCharacterTypes();
    engine::World world;
    engine::GameObject* source = world.CreateTemplateObject("Bolt");
    source->AddComponent<engine::LineRenderer>();
    const LightningBolt* bolt = source->AddComponent<LightningBolt>();
    engine::GameObject* start = world.CreateGameObject("Start");
    engine::GameObject* end = world.CreateGameObject("End");
    end->transform().SetPosition({3.0f, 5.0f, 20.0f});
    LightningBolt* live = bolt->CreateInstance(&start->transform(), &end->transform(), 1e6f);
    // Segments double with each generation: 1 + 2 + 4 + ... + 64 = 127 in all, and the last 64
    // joined end to end need 65 points. Any other generation count would time a different amount
    // of work.
    if (!live || live->generations() != 6) {
        state.SkipWithError("no bolt of 6 generations");
        return;
    }
    for (auto _ : state) {
        live->DrawBolt();
        benchmark::DoNotOptimize(live->lineRenderer()->positions().data());
    }
    state.counters["points"] = static_cast<double>(live->lineRenderer()->positionCount());
}
BENCHMARK(LightningGeneration);

// A physics step of the skybox controller while the runner stays on its floor.
void SkyboxStepSameFloor(benchmark::State& state) {
    RegisterCharacterTypes();
    RegisterRunTypes();
    engine::World world;
    ZorvikCharacter* runner = world.CreateGameObject("Runner")->AddComponent<ZorvikCharacter>();
    runner->transform().SetPosition({0.0f, 3.0f, 50.0f});
    SkyboxLightingController* sky = world.CreateGameObject("Sky")->AddComponent<SkyboxLightingController>();
    // Hands the runner to the controller by message, so it has to be sent after the controller has
    // been added.
    Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, runner);
    sky->FixedUpdate();  // the floor is now known
    for (auto _ : state) {
        sky->FixedUpdate();
        // FixedUpdate() returns nothing to hold on to, so the compiler is told that memory may be
        // read here and must keep the writes.
        benchmark::ClobberMemory();
    }
    state.counters["floor"] = static_cast<double>(sky->lastFloor());
}
BENCHMARK(SkyboxStepSameFloor);

// The end-of-frame combination of four running shakes into the camera's view.
void CombineFourShakes(benchmark::State& state) {
    RegisterCharacterTypes();
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Camera");
    object->transform().SetPosition({0.0f, 3.0f, -5.0f});
    const engine::Camera* camera = object->AddComponent<engine::Camera>();
    CameraShakeManager* manager = object->AddComponent<CameraShakeManager>();
    engine::GameObject* source = world.CreateTemplateObject("Endless shake");
    // With a duration of zero the shake has no end, which keeps the load at four however many
    // iterations run.
    source->AddComponent<CameraShake>()->SetDuration(0.0f);
    for (int i = 0; i < 4; ++i) manager->Play(*source);
    // One step of 0.1 seconds gets the shakes running; the count is checked only after it.
    world.Step(0.1);
    if (manager->activeShakes().size() != 4) {
        state.SkipWithError("four shakes should run");
        return;
    }
    for (auto _ : state) {
        manager->ApplyShakes();
        // Reading the view matrix uses the result of ApplyShakes(), and the read is part of the
        // measured time.
        benchmark::DoNotOptimize(camera->worldToCameraMatrix());
    }
}
BENCHMARK(CombineFourShakes);

}  // namespace
