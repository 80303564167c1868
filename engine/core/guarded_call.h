#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;

// Logs the failure of a guarded call as one error line: "<context> failed: <what>".
void LogGuardedFailure(std::string_view context, std::string_view what);

// The one guarded call from the engine into game code (hooks, contacts, routines, main-thread
// jobs): runs `call`; an exception it throws is logged with the context `describe()` gives and
// goes no further, so one failing piece of game code cannot take the frame or its neighbours
// down. `describe` runs only on failure.
template <class Call, class Describe>
void GuardedCall(Call&& call, Describe&& describe) {
    try {
        call();
    } catch (const std::exception& error) {
        LogGuardedFailure(describe(), error.what());
    } catch (...) {
        LogGuardedFailure(describe(), "unknown exception");
    }
}

// "<type> on '<object>'": the context of a component's hook.
std::string HookContext(const Component& component);

// A guarded call of one of a component's hooks.
template <class Call>
void GuardedHook(const Component& component, Call&& call) {
    GuardedCall(std::forward<Call>(call), [&component] { return HookContext(component); });
}

}  // namespace engine
