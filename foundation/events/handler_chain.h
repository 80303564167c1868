#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/events/callback.h"

// The handlers of one event in subscription order. Their calls are kept in one flat array, cut
// into runs of neighbours bound the same way (same method and target type), so that calling the
// chain costs one indirect call per run. The chain remembers the death count at which it last saw
// every target alive, so that a broadcast reads the targets' flags only after some object died.
template <class... Args>
class HandlerChain {
public:
    using Handler = Callback<Args...>;

    std::size_t size() const { return m_handlers.size(); }
    bool Contains(const Handler& handler) const { return FindLast(handler).has_value(); }

    // Where the last subscription equal to the handler stands.
    std::optional<std::size_t> FindLast(const Handler& handler) const {
        const auto last = std::find(m_handlers.rbegin(), m_handlers.rend(), handler);
        if (last == m_handlers.rend()) return std::nullopt;
        return static_cast<std::size_t>(std::distance(m_handlers.begin(), std::prev(last.base())));
    }

    void Add(const Handler& handler) {
        m_checkedAt = kNeverChecked;
        m_handlers.push_back(handler);
        m_calls.push_back(handler.call());
        if (m_runs.empty() || m_runs.back().invoke != handler.invoker()) {
            m_runs.push_back({handler.invoker(), m_calls.size() - 1, 0});
        }
        ++m_runs.back().count;
    }

    // Takes out the subscription at `index` and hands it back, so that the caller releases it
    // when its own state is consistent again (releasing may run any code).
    Handler RemoveAt(const std::size_t index) {
        m_checkedAt = kNeverChecked;
        Handler removed = std::move(m_handlers[index]);
        const auto offset = static_cast<std::ptrdiff_t>(index);
        m_handlers.erase(m_handlers.begin() + offset);
        m_calls.erase(m_calls.begin() + offset);
        // Its run shrinks and the later ones start one earlier; an emptied run goes, and the
        // runs on either side of it become one when they are of one kind.
        auto run = std::ranges::find_if(m_runs, [index](const Run& r) { return index < r.begin + r.count; });
        --run->count;
        for (auto later = std::next(run); later != m_runs.end(); ++later) --later->begin;
        if (run->count > 0) return removed;
        run = m_runs.erase(run);
        if (run != m_runs.begin() && run != m_runs.end() && std::prev(run)->invoke == run->invoke) {
            std::prev(run)->count += run->count;
            m_runs.erase(run);
        }
        return removed;
    }

    // Calls every handler whose target lives, in subscription order; a handler that throws stops
    // the chain. The chain must not change meanwhile.
    void Invoke(typename Handler::template Param<Args>... args) const {
        const std::uint64_t allAliveAt = AllAliveAt();
        // Most chains are one run: calling it alone keeps nothing live across the call.
        if (m_runs.size() == 1) {
            m_runs.front().invoke(m_calls.data(), m_calls.size(), allAliveAt, args...);
            return;
        }
        InvokeRuns(allAliveAt, args...);
    }

private:
    struct Run {
        typename Handler::Invoker invoke;
        std::size_t begin;
        std::size_t count;
    };

    // The death count while every target is known to live, else Handler::kLivenessUnknown.
    std::uint64_t AllAliveAt() const {
        const std::uint64_t deaths = engine::LifeToken::Deaths();
        if (m_checkedAt != deaths) [[unlikely]] {
            CheckLiveness(deaths);
        }
        return m_allAlive ? deaths : Handler::kLivenessUnknown;
    }

    // Out of line, as is the loop over runs, so that the common path stays short.
    [[gnu::noinline]] void CheckLiveness(const std::uint64_t deaths) const {
        m_allAlive = std::ranges::all_of(m_calls, [](const typename Handler::Call& call) { return *call.alive; });
        m_checkedAt = deaths;
    }

    [[gnu::noinline]] void InvokeRuns(const std::uint64_t allAliveAt,
                                      typename Handler::template Param<Args>... args) const {
        const typename Handler::Call* const calls = m_calls.data();
        for (const Run& run : m_runs) run.invoke(calls + run.begin, run.count, allAliveAt, args...);
    }

    std::vector<Handler> m_handlers;  // identity and ownership
    std::vector<typename Handler::Call> m_calls;
    std::vector<Run> m_runs;
    // The death count when every target's flag was last read, and whether all of them were true.
    static constexpr std::uint64_t kNeverChecked = std::numeric_limits<std::uint64_t>::max();
    mutable std::uint64_t m_checkedAt = kNeverChecked;
    mutable bool m_allAlive = false;
};
