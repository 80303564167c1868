#include <benchmark/benchmark.h>

#include <any>
#include <chrono>
#include <cstdint>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/register_engine_types.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/collectable_type.h"
#include "foundation/register_types.h"
#include "run/register_types.h"
#include "run/runner/zorvik_character.h"
#include "run/sound/coins_sound.h"
#include "run/sound/sound_character.h"
#include "support/allocation_counter.h"
#include "testing/register_testing_types.h"
#include "track/register_types.h"

namespace {

// The sound manager and the runner template, through their first frame; the physics is left
// out so that only the sounds run.
class SoundScene {
public:
    SoundScene() {
        engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/Sound/SoundManager"));
        runner = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
        world.Step(world.time().fixedDeltaTime);
        world.RemoveSystem(world.physics());
    }

    engine::World world;
    ZorvikCharacter* runner = nullptr;
};

// One footstep from the run animation's event: the layer filter, the floor test and a one-shot
// on the steps source, recorded by the headless audio backend. Stopping the source between
// steps, so that its one-shots do not pile up, is left out of the timing.
void BM_RunnerFootstep(benchmark::State& state) {
    SoundScene scene;
    ZK2::Sound::SoundCharacter* const sound = scene.runner->soundCharacter();
    engine::Transform* const stepsObject = sound ? sound->transform().Find("Sounds/Steps") : nullptr;
    if (!stepsObject) {
        state.SkipWithError("the runner has no step sounds");
        return;
    }
    engine::AudioSource& steps = *stepsObject->gameObject().GetComponent<engine::AudioSource>();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        sound->PlayStep(0);
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::Allocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        steps.Stop();
    }
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RunnerFootstep)->UseManualTime();

// One coin pickup event during a jetpack flight: the coin pitch is read and raised on the mixer.
void BM_CoinPitchDuringJetpack(benchmark::State& state) {
    SoundScene scene;
    engine::World& world = scene.world;
    auto* coins = world.CreateGameObject("CoinsSound")->AddComponent<CoinsSound>();
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Get<CoinsSound>();
    type->FindField("m_audioMixer")
        ->set(*coins, std::any(engine::Ref<engine::AudioMixer>(world.resources().Load<engine::AudioMixer>("Audio/MainMixer"))));
    type->FindField("m_eventID")->set(*coins, std::any(std::uint32_t{TovoEvent::CollectableEvents::Coin}));
    type->FindField("m_increasePitch")->set(*coins, std::any(0.0f));
    type->FindField("m_maxPitch")->set(*coins, std::any(2.0f));
    world.Step(world.time().fixedDeltaTime);
    Messenger::Broadcast<CollectableType, float>(TovoEvent::CollectableEvents::CollectableTimerSet,
                                                 CollectableType::Jetpack, 10.0f);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Coin, nullptr);
    state.counters["allocs/coin"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CoinPitchDuringJetpack);

}  // namespace
