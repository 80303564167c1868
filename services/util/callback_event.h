#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "foundation/events/callback.h"

// A multicast event of bound handlers: Add appends, Remove takes out the last equal
// subscription, Raise calls the handlers subscribed when it begins, in subscription order.
// Main thread only: a service that completes on another thread hands its completion to the
// main-thread queue, which raises the event there. A handler may add or remove subscriptions
// while the event is raised: an added one is called from the next raise on, a removed one is
// not called again. A raise allocates nothing.
template <class... Args>
class CallbackEvent {
public:
    void Add(const Callback<Args...>& handler) { m_handlers.emplace_back(handler); }

    void Remove(const Callback<Args...>& handler) {
        const auto last = std::find(m_handlers.rbegin(), m_handlers.rend(), handler);
        if (last == m_handlers.rend()) return;
        if (m_raising > 0) {
            // Removed during a raise: left as a hole until the outermost raise ends.
            last->reset();
        } else {
            m_handlers.erase(std::prev(last.base()));
        }
    }

    void Raise(const Args&... args) {
        ++m_raising;
        const std::size_t count = m_handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!m_handlers[i]) continue;
            // A copy (no allocation: the bound function is shared) keeps the handler alive and in
            // place while it runs, even when it removes itself or adds others.
            const Callback<Args...> handler = *m_handlers[i];
            handler(args...);
        }
        if (--m_raising == 0) std::erase(m_handlers, std::nullopt);
    }

    bool empty() const { return std::ranges::none_of(m_handlers, [](const auto& h) { return h.has_value(); }); }

private:
    std::vector<std::optional<Callback<Args...>>> m_handlers;
    int m_raising = 0;
};
