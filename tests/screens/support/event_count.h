/*
 * Ties a messenger subscription to an object's lifetime and tallies the broadcasts.
 */
#pragma once

#include <cstdint>

#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"

namespace test {

// Counts one event while it lives.
class EventCount {
public:
    explicit EventCount(const std::uint32_t id) : m_id(id) { Messenger::AddListener(m_id, Handler()); }
    ~EventCount() { Messenger::RemoveListener(m_id, Handler()); }
    // A copy would share the id without being registered itself, and its destructor would still
    // remove a listener.
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;
    int count = 0;

private:
    Callback<> Handler() {
        return Callback<>::Bind(this, [this] { ++count; });
    }
    std::uint32_t m_id;
};

}  // namespace test
