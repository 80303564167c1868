/*
 * Runs coroutines as steps spread over the frames of a world. StartRoutine takes the frame out of
 * the Routine, ties it to a shared RoutineState and runs the first step at once. Each co_await
 * stores its Wait in that state, and ResumeRoutines later tests it, phase by phase, to decide who
 * continues. Ending and stopping both go through Finish, which only marks the state, so the list
 * is pruned after a pass and not in the middle of one.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/core/routine_list.h"
#include "engine/core/world.h"

namespace engine {

bool Coroutine::IsRunning() const { return m_state && !m_state->done; }

// The old frame is destroyed before the new one is taken, and other is left empty so that two
// destructors never destroy the same frame.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // Called while the routine's exception is being handled: rethrown into the one guarded call.
    GuardedCall([] { throw; }, [] { return std::string("Routine"); });
}

void Routine::WaitAwaiter::await_suspend(Handle) noexcept {
    RoutineState& state = *promise->state;
    const TimeState& time = World::Current().time();
    state.wait = std::move(wait);
    // Recording the frame holds back the frame phase until a later frame, even for a condition
    // that is already met.
    state.suspendFrame = time.frameCount;
    // Seconds become an absolute deadline: a wait of 1.5 begun at time 10 ends once time reaches
    // 11.5.
    if (state.wait.kind == WaitKind::ScaledSeconds) state.until = time.time + state.wait.seconds;
    if (state.wait.kind == WaitKind::RealtimeSeconds) state.until = time.realtimeSinceStartup + state.wait.seconds;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const Coroutine& routine) {
    Wait wait;
    if (routine.state()) {
        wait.kind = WaitKind::Routine;
        wait.routine = routine.state();
    }
    return {std::move(wait), this};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine routine) {
    // Finish has already marked this routine done, so the wait returned here is never resumed, and
    // the nested routine is dropped without having run.
    if (!state->owner) return {Wait{}, this};  // this routine was stopped mid-step
    const Coroutine started = World::Current().StartRoutine(*state->owner, std::move(routine));
    return await_transform(started);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& operation) {
    Wait wait;
    wait.kind = WaitKind::Operation;
    wait.operation = operation;
    return {std::move(wait), this};
}

// ---- Scheduling -----------------------------------------------------------------------------

std::unique_ptr<World::RoutineList> World::MakeRoutineList() { return std::make_unique<RoutineList>(); }

namespace {

void Resume(RoutineState& state) {
    state.running = true;
    state.handle.resume();
    state.running = false;
}

// A routine suspended in frame 7 is first considered in frame 8. The fixed-step and end-of-frame
// kinds answer false because Ready handles them in their own phases.
bool ReadyInFramePhase(const RoutineState& state, const TimeState& time) {
    if (state.suspendFrame >= time.frameCount) return false;
    switch (state.wait.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return time.time >= state.until;
        case WaitKind::RealtimeSeconds: return time.realtimeSinceStartup >= state.until;
        case WaitKind::Until: return state.wait.predicate();
        case WaitKind::While: return !state.wait.predicate();
        case WaitKind::Routine: return state.wait.routine->done;
        case WaitKind::Operation: return !state.wait.operation || state.wait.operation->isDone();
        case WaitKind::EndOfFrame:
        case WaitKind::FixedUpdate: return false;
    }
    return false;
}

// Phase 0 is the fixed step, 1 the frame phase, and other values the end of the frame.
bool Ready(const RoutineState& state, int phase, const TimeState& time) {
    switch (phase) {
        case 0: return state.wait.kind == WaitKind::FixedUpdate;
        case 1: return ReadyInFramePhase(state, time);
        default: return state.wait.kind == WaitKind::EndOfFrame;
    }
}

}  // namespace

Coroutine World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner.gameObject().name() +
                     "' is inactive");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    // The promise needs its state before the first resume, because await_suspend writes through
    // this pointer.
    state->handle.promise().state = state.get();
    state->owner = &owner;
    ++owner.m_routineCount;
    m_routines->running.push_back(state);
    const Scope scope(*this);
    Resume(*state);
    // A body that reaches its end without waiting is finished here, so the caller gets a handle
    // that is no longer running.
    if (state->handle.done()) Finish(*state);
    return Coroutine(state);
}

void World::Finish(RoutineState& state) {
    state.done = true;
    m_routines->dirty = true;
    // A routine stopped during its own step can still run to its end and be finished again. The
    // cleared owner keeps the second call from lowering the count twice.
    if (state.owner) --state.owner->m_routineCount;
    state.owner = nullptr;
}

void World::StopRoutine(const Coroutine& routine) {
    RoutineState* state = routine.state().get();
    if (state && !state->done) Finish(*state);
}

void World::StopRoutinesOf(Component& owner) {
    if (owner.m_routineCount == 0) return;
    // Finish leaves the list itself unchanged, so looping over it here is valid.
    for (const auto& state : m_routines->running) {
        if (state->owner == &owner) Finish(*state);
    }
}

void World::ResumeRoutines(int phase) {
    auto& running = m_routines->running;
    // The count is fixed up front: with three routines listed, one started by the second becomes
    // the fourth and waits for a later pass, its first step having already run in StartRoutine.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copy: the body may start routines and grow the list.
        const std::shared_ptr<RoutineState> state = running[i];
        if (state->done || !Ready(*state, phase, m_time)) continue;
        Resume(*state);
        if (state->handle.done()) Finish(*state);
    }
    if (!m_routines->dirty) return;
    // A stopped routine's frame is destroyed here, never while it is running.
    std::erase_if(running, [](const auto& state) { return state->done && !state->running; });
    m_routines->dirty = false;
}

}  // namespace engine
