#pragma once

#include <cstddef>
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

    // Runs every entry on speed. An entry may add or remove entries while it runs; one added
    // at the end runs in the same pass.
    void operator()(float& speed) const;

    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    bool Contains(const SpeedMultiplierEntry& entry) const;

private:
    std::vector<SpeedMultiplierEntry> m_entries;
};
