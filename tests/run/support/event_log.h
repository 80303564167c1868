#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"

namespace test {

// Records, for its lifetime, the broadcasts of chosen events: no-payload events by a label,
// float events with their value.
class EventLog {
public:
    EventLog() = default;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog() {
        for (const auto& [id, handler] : m_plain) Messenger::RemoveListener(id, handler);
        for (const auto& [id, handler] : m_floats) Messenger::RemoveListener(id, handler);
    }

    void Watch(std::uint32_t eventId, std::string label) {
        // The stored label is the subscription's key, one per watched event.
        const std::string* key = &m_labels.emplace_back(std::move(label));
        auto handler = Callback<>::Bind(key, [this, key] { m_heard.push_back(*key); });
        Messenger::AddListener(eventId, handler);
        m_plain.emplace_back(eventId, handler);
    }
    void WatchFloat(std::uint32_t eventId) {
        auto handler = Callback<float>::Bind(this, [this](float value) { m_values.push_back(value); });
        Messenger::AddListener(eventId, handler);
        m_floats.emplace_back(eventId, handler);
    }

    const std::vector<std::string>& heard() const { return m_heard; }
    const std::vector<float>& values() const { return m_values; }
    void Clear() {
        m_heard.clear();
        m_values.clear();
    }

private:
    std::vector<std::pair<std::uint32_t, Callback<>>> m_plain;
    std::vector<std::pair<std::uint32_t, Callback<float>>> m_floats;
    std::deque<std::string> m_labels;  // stable addresses: the subscription keys
    std::vector<std::string> m_heard;
    std::vector<float> m_values;
};

}  // namespace test
