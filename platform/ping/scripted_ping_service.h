#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ping/ping_service.h"

namespace platform {

// A ping whose outcome a test sets: every ping started so far finishes when Answer is called
// (with its time in milliseconds, -1 for a failure) and never before. Main thread only.
class ScriptedPingService final : public IPingService {
public:
    std::unique_ptr<IPing> Start(std::string_view address) override {
        m_addresses.emplace_back(address);
        return std::make_unique<Ping>(m_state);
    }

    void Answer(const int milliseconds) {
        m_state->done = true;
        m_state->time = milliseconds;
    }
    // Later pings run again until answered.
    void Reset() { m_state = std::make_shared<State>(); }

    const std::vector<std::string>& addresses() const { return m_addresses; }

private:
    struct State {
        bool done = false;
        int time = -1;
    };
    class Ping final : public IPing {
    public:
        explicit Ping(std::shared_ptr<const State> state) : m_state(std::move(state)) {}
        bool isDone() const override { return m_state->done; }
        int time() const override { return m_state->done ? m_state->time : -1; }

    private:
        std::shared_ptr<const State> m_state;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::vector<std::string> m_addresses;
};

}  // namespace platform
