#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/events/callback.h"

// One entry of a speed chain: rewrites the run speed (world units per second) in place, by
// overwriting or scaling it. Bind a method: SpeedMultiplierEntry::Bind<&Handler::GetSpeedMultiplier>(this).
using SpeedMultiplierEntry = Callback<float&>;

// A runner's chain of speed entries, run in the order they were added on one speed value.
// Two entries are equal when they bind the same object and operation; removal takes out the
// last equal entry and ignores an absent one. An entry whose object was destroyed does nothing.
class GetSpeedMultiplierDelegate {
public:
    GetSpeedMultiplierDelegate& operator+=(const SpeedMultiplierEntry& entry);
    GetSpeedMultiplierDelegate& operator-=(const SpeedMultiplierEntry& entry);

    // Runs every entry present when the pass starts, once each. An entry may add or remove
    // entries (itself too) while it runs; the change takes effect from the next pass.
    void operator()(float& speed) const;

    bool empty() const { return size() == 0; }
    std::size_t size() const { return m_entries ? m_entries->size() : 0; }
    bool Contains(const SpeedMultiplierEntry& entry) const;

private:
    using Entries = std::vector<SpeedMultiplierEntry>;

    // The entries to change in place; copied first while a pass or another chain shares them.
    Entries& Writable();

    // Shared by copies of the chain and by a running pass, copied on write.
    std::shared_ptr<Entries> m_entries;
};
