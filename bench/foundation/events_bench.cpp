/*
 * Compares Messenger broadcasts with a plain hash map of std::function lists, and measures
 * subscribing and unsubscribing on a longer chain. Messenger subscriptions outlast a benchmark
 * function while the listeners live on its stack, so each benchmark removes what it added.
 * Allocations are counted around the loops alone, once the subscriptions are in place. The
 * dispatch benchmarks send the same event to eight listeners, so their times can be set side by
 * side.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "support/allocation_counter.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace {

using bench::Allocations;

// The handlers only add or count, to keep their own share of the time small. Object supplies the
// instance id by which EightHandlerBinding picks a method.
class Listener : public engine::Object {
public:
    void OnDistance(const float distance) { m_total += distance; }
    void OnHalfDistance(const float distance) { m_total += 0.5F * distance; }
    void OnEvent() { ++m_calls; }
    float total() const { return m_total; }

private:
    float m_total = 0.0F;
    int m_calls = 0;
};

// Must run after the timing loop, when the iteration count is complete. 50 allocations over 100
// iterations are reported as 0.5.
void ReportAllocations(benchmark::State& state, const std::size_t before) {
    state.counters["allocs_per_iter"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}

// Shared pointers count with atomic operations once any thread has run: measure in that mode.
void StartOneThread() {
    // The static initialiser runs once per process, so later calls start no further thread.
    static const bool started = [] {
        std::thread([] {}).join();
        return true;
    }();
    benchmark::DoNotOptimize(started);
}

// The baseline: a hash map of handler lists, as a plain C++ dispatcher would write it.
void BM_NaiveDispatcherFloatToEightHandlers(benchmark::State& state) {
    StartOneThread();
    std::unordered_map<std::uint32_t, std::vector<std::function<void(float)>>> handlers;
    const std::uint32_t eventId = TovoEvent::CharacterEvents::DistanceUpdated;
    std::array<Listener, 8> listeners;
    for (Listener& listener : listeners) {
        // Each handler keeps a reference into the array, so the listeners must stay in place while
        // events are sent.
        handlers[eventId].emplace_back([&listener](const float value) { listener.OnDistance(value); });
    }

    float distance = 0.0F;
    const std::size_t before = Allocations();
    for (auto _ : state) {
        const auto found = handlers.find(eventId);
        if (found != handlers.end()) {
            for (const auto& handler : found->second) handler(distance);
        }
        distance += 1.0F;
    }
    ReportAllocations(state, before);
    // Reading one total gives the handlers' work a visible result, so that it is not optimised
    // away.
    benchmark::DoNotOptimize(listeners[7].total());
}
BENCHMARK(BM_NaiveDispatcherFloatToEightHandlers);

// Mixed: neighbours alternate between two methods, so no two of them share a run of the chain.
Callback<float> EightHandlerBinding(Listener& listener, const bool mixed) {
    // The parity of the instance id decides, not the position in the array, so a listener gets the
    // same binding when it is added and when it is removed.
    const bool odd = mixed && (listener.GetInstanceID() & 1) != 0;
    return odd ? Callback<float>::Bind<&Listener::OnHalfDistance>(&listener)
               : Callback<float>::Bind<&Listener::OnDistance>(&listener);
}

void BroadcastFloatToEightHandlers(benchmark::State& state, const bool mixed) {
    StartOneThread();
    const std::uint32_t eventId = TovoEvent::CharacterEvents::DistanceUpdated;
    std::array<Listener, 8> listeners;
    for (Listener& listener : listeners) Messenger::AddListener(eventId, EightHandlerBinding(listener, mixed));

    float distance = 0.0F;
    const std::size_t before = Allocations();
    for (auto _ : state) {
        Messenger::Broadcast<float>(eventId, distance);
        distance += 1.0F;
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(listeners[7].total());
    // The bindings are built anew and must match the added ones, or handlers pointing into the
    // dead array would stay subscribed.
    for (Listener& listener : listeners) Messenger::RemoveListener(eventId, EightHandlerBinding(listener, mixed));
}

void BM_BroadcastFloatToEightHandlers(benchmark::State& state) { BroadcastFloatToEightHandlers(state, false); }
void BM_BroadcastFloatToEightHandlersOfTwoMethods(benchmark::State& state) {
    BroadcastFloatToEightHandlers(state, true);
}
BENCHMARK(BM_BroadcastFloatToEightHandlers);
BENCHMARK(BM_BroadcastFloatToEightHandlersOfTwoMethods);

// The same broadcast with a game's worth of other events subscribed: the first four members of
// every group, whose ids share their low byte with the members of the other groups.
void BM_BroadcastFloatToEightHandlersAmongAHundredEvents(benchmark::State& state) {
    Listener other;
    std::vector<std::uint32_t> others;
    // 28 groups of 4 give 112 ids with the group above the low byte: group 2, member 3 is 0x203.
    for (std::uint32_t group = 1; group <= 28; ++group) {
        for (std::uint32_t member = 0; member < 4; ++member) {
            const std::uint32_t id = (group << 8) | member;
            // This event carries a float and must keep exactly eight handlers, so it is left to
            // the shared function below.
            if (id == TovoEvent::CharacterEvents::DistanceUpdated) continue;
            others.push_back(id);
            Messenger::AddListener(id, Callback<>::Bind<&Listener::OnEvent>(&other));
        }
    }
    BroadcastFloatToEightHandlers(state, false);
    for (const std::uint32_t id : others) Messenger::RemoveListener(id, Callback<>::Bind<&Listener::OnEvent>(&other));
}
BENCHMARK(BM_BroadcastFloatToEightHandlersAmongAHundredEvents);

// One AddListener and one RemoveListener per iteration on a chain of 20 handlers.
void BM_AddThenRemoveOnTwentyHandlerChain(benchmark::State& state) {
    const std::uint32_t eventId = TovoEvent::GameStateEvents::GameStart;
    std::array<Listener, 20> listeners;
    for (Listener& listener : listeners) {
        Messenger::AddListener(eventId, Callback<>::Bind<&Listener::OnEvent>(&listener));
    }
    Listener extra;
    const Callback<> handler = Callback<>::Bind<&Listener::OnEvent>(&extra);

    const std::size_t before = Allocations();
    for (auto _ : state) {
        Messenger::AddListener(eventId, handler);
        // Removing the handler just added returns the chain to 20, so each iteration starts from
        // the same length.
        Messenger::RemoveListener(eventId, handler);
    }
    ReportAllocations(state, before);
    for (Listener& listener : listeners) {
        Messenger::RemoveListener(eventId, Callback<>::Bind<&Listener::OnEvent>(&listener));
    }
}
BENCHMARK(BM_AddThenRemoveOnTwentyHandlerChain);

}  // namespace
