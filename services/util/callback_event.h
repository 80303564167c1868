#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "foundation/events/callback.h"

// A multicast event of bound handlers: Add appends, Remove takes out the last equal
// subscription, Raise calls the handlers subscribed when it begins, in subscription order.
// Raise may run on any thread (a service's completion), so the handler list is guarded.
template <class... Args>
class CallbackEvent {
public:
    void Add(const Callback<Args...>& handler) {
        const std::lock_guard lock(m_mutex);
        m_handlers.push_back(handler);
    }

    void Remove(const Callback<Args...>& handler) {
        const std::lock_guard lock(m_mutex);
        const auto last = std::find(m_handlers.rbegin(), m_handlers.rend(), handler);
        if (last != m_handlers.rend()) m_handlers.erase(std::prev(last.base()));
    }

    void Raise(const Args&... args) const {
        std::vector<Callback<Args...>> handlers;
        {
            const std::lock_guard lock(m_mutex);
            handlers = m_handlers;
        }
        for (const Callback<Args...>& handler : handlers) handler(args...);
    }

    bool empty() const {
        const std::lock_guard lock(m_mutex);
        return m_handlers.empty();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Callback<Args...>> m_handlers;
};
