#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Component;
class AsyncOperation;
struct RoutineState;

// What a suspended routine waits for.
enum class WaitKind {
    NextFrame,
    EndOfFrame,
    FixedUpdate,
    ScaledSeconds,
    RealtimeSeconds,
    Until,  // predicate holds
    While,  // predicate stops holding
    Routine,
    Operation,
};

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate{};
    std::shared_ptr<RoutineState> routine{};
    std::shared_ptr<AsyncOperation> operation{};
};

inline Wait WaitForNextFrame() { return {}; }
inline Wait WaitForEndOfFrame() { return {.kind = WaitKind::EndOfFrame}; }
inline Wait WaitForFixedUpdate() { return {.kind = WaitKind::FixedUpdate}; }
inline Wait WaitForSeconds(double seconds) { return {.kind = WaitKind::ScaledSeconds, .seconds = seconds}; }
inline Wait WaitForSecondsRealtime(double seconds) { return {.kind = WaitKind::RealtimeSeconds, .seconds = seconds}; }
inline Wait WaitUntil(std::function<bool()> predicate) {
    return {.kind = WaitKind::Until, .predicate = std::move(predicate)};
}
inline Wait WaitWhile(std::function<bool()> predicate) {
    return {.kind = WaitKind::While, .predicate = std::move(predicate)};
}

// Handle to a started routine. Empty when the routine could not start.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return m_state != nullptr; }
    bool operator==(const Coroutine& other) const { return m_state == other.m_state; }

    const std::shared_ptr<RoutineState>& state() const { return m_state; }

private:
    std::shared_ptr<RoutineState> m_state;
};

// The return type of a routine body: `Routine Blink() { ...; co_await WaitForSeconds(1); ... }`.
// Awaitable waits: a Wait, a Coroutine handle (waits until it ends; an empty one resumes next
// frame), another Routine (started on the same component, then awaited) or an AsyncOperation.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Wait wait;
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(Wait wait) { return {std::move(wait), this}; }
        WaitAwaiter await_transform(const Coroutine& routine);
        WaitAwaiter await_transform(Routine routine);
        WaitAwaiter await_transform(const std::shared_ptr<AsyncOperation>& operation);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Hands the coroutine frame over to its scheduler state.
    Handle Release() { return std::exchange(m_handle, {}); }
    bool valid() const { return static_cast<bool>(m_handle); }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

// Scheduler bookkeeping of one started routine. Owned by the world's routine list and by the
// handles to it; the coroutine frame is destroyed when the routine ends or is stopped.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    Wait wait;
    double until = 0.0;
    long long suspendFrame = 0;
    bool done = false;
    bool running = false;

    ~RoutineState() {
        if (handle) handle.destroy();
    }
};

}  // namespace engine
