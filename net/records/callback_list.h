#pragma once

#include <functional>
#include <utility>
#include <vector>

// A settable list of callbacks called in the order they were added. A call walks a copy of the
// list, so a callback may add, replace or clear callbacks while it runs.
template <class... Args>
class CallbackList {
public:
    using Function = std::function<void(Args...)>;

    void Add(Function callback) {
        if (callback) m_callbacks.push_back(std::move(callback));
    }
    // Replaces every callback with this one (none when it is empty).
    void Set(Function callback) {
        m_callbacks.clear();
        Add(std::move(callback));
    }
    void Clear() { m_callbacks.clear(); }

    void Invoke(Args... args) const {
        if (m_callbacks.empty()) return;
        const std::vector<Function> snapshot = m_callbacks;
        for (const Function& callback : snapshot) callback(args...);
    }

private:
    std::vector<Function> m_callbacks;
};
