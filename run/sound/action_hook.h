#pragma once

#include <algorithm>
#include <vector>

#include "foundation/events/callback.h"

namespace ZK2::Sound {

// A public hook of the runner's sounds: other components add handlers to it to play a sound of
// their own in place of the runner's. A call walks a copy of the handlers, so a handler may add
// or remove handlers while it runs.
class ActionHook {
public:
    void Add(const Callback<>& handler) { m_handlers.push_back(handler); }
    // Takes out the last handler equal to this one; nothing when there is none.
    void Remove(const Callback<>& handler) {
        const auto last = std::find(m_handlers.rbegin(), m_handlers.rend(), handler);
        if (last != m_handlers.rend()) m_handlers.erase(std::next(last).base());
    }
    bool IsSet() const { return !m_handlers.empty(); }
    void Invoke() const {
        const std::vector<Callback<>> handlers = m_handlers;
        for (const Callback<>& handler : handlers) handler();
    }

private:
    std::vector<Callback<>> m_handlers;
};

}  // namespace ZK2::Sound
