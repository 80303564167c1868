#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "run/pickups/i_power_up.h"
#include "run/rules/game_rules.h"
#include "screens/ingame/power_up_timer_counter.h"
#include "screens/register_types.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "run/runner/zorvik_character.h"
#include "support/allocation_counter.h"

namespace {

// A running power-up of one kind whose time never runs out.
class EndlessPowerUp final : public engine::Component, public IPowerUp {
    ENGINE_COMPONENT(EndlessPowerUp)
public:
    bool isActive() const override { return true; }
    float time() const override { return m_time; }
    CollectableType powerUpType() const override { return type; }
    // Wraps back to 12 once the time is 0.1 or less, so it never reaches zero: 12.0, 11.984 and so
    // on, about 745 calls a cycle.
    void Tick() { m_time = m_time > 0.1f ? m_time - 0.016f : 12.0f; }

    CollectableType type = CollectableType::Jetpack;

private:
    float m_time = 12.0f;
};

// Rules that only name the runner.
class RunnerRules final : public GameRules {
    ENGINE_COMPONENT(RunnerRules)
public:
    ZorvikCharacter* character() const override { return runner.Get(); }
    engine::Ref<ZorvikCharacter> runner;
};

// The HUD's per-frame update with six power-up timers running: each reads its handler's time
// and writes the whole seconds left into its label.
void BM_HudTimersFrame(benchmark::State& state) {
    // Must come before the template is loaded and before the registry lookup below, whose result
    // is used without a null check.
    RegisterGameTypes();
    engine::World world;
    const engine::World::Scope scope(world);
    ZorvikCharacter* const runner =
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
    world.CreateGameObject("Rules")->AddComponent<RunnerRules>()->runner = runner;
    constexpr CollectableType kKinds[] = {CollectableType::Jetpack, CollectableType::Magnet, CollectableType::Boots,
                                          CollectableType::CoinMultiplier, CollectableType::Board,
                                          CollectableType::PowerPunch};
    std::vector<EndlessPowerUp*> handlers;
    std::vector<ZK::GUI::PowerUpTimerCounter*> timers;
    for (const CollectableType kind : kKinds) {
        EndlessPowerUp* const handler = runner->gameObject().AddComponent<EndlessPowerUp>();
        handler->type = kind;
        handlers.push_back(handler);
        engine::GameObject* const object = world.CreateGameObject("Timer");
        // Kept inactive until both fields are set, so the timer is not switched on without its
        // kind and label.
        object->SetActive(false);
        object->AddComponent<engine::ui::RectTransform>();
        auto* const timer = object->AddComponent<ZK::GUI::PowerUpTimerCounter>();
        const engine::TypeInfo* const type = engine::TypeRegistry::Instance().Find(timer->TypeName());
        // Fields are found by name at run time, so renaming one still compiles. std::any does not
        // convert: it holds exactly a CollectableType here and a Ref to Text below.
        type->FindField("m_collectableType")->set(*timer, std::any(kind));
        type->FindField("m_textCounter")->set(*timer, std::any(engine::Ref<engine::ui::Text>(object->AddComponent<engine::ui::Text>())));
        object->SetActive(true);
        timers.push_back(timer);
    }
    // One frame before the baseline keeps first-frame allocations out of the count.
    world.Step();
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        // All times move before any timer reads them. At 0.016 a pass, the whole second changes
        // about every 62 passes.
        for (EndlessPowerUp* const handler : handlers) handler->Tick();
        for (ZK::GUI::PowerUpTimerCounter* const timer : timers) timer->Update();
        benchmark::ClobberMemory();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                        benchmark::Counter::kAvgIterations);
    // 1 when the first timer is still active after the run, 0 when it is not.
    state.counters["shown"] = static_cast<double>(timers.front()->isActive());
}
BENCHMARK(BM_HudTimersFrame);

}  // namespace
