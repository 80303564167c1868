#include "run/runner/get_speed_multiplier_delegate.h"

#include <algorithm>

GetSpeedMultiplierDelegate& GetSpeedMultiplierDelegate::operator+=(const SpeedMultiplierEntry& entry) {
    m_entries.push_back(entry);
    return *this;
}

GetSpeedMultiplierDelegate& GetSpeedMultiplierDelegate::operator-=(const SpeedMultiplierEntry& entry) {
    const auto last = std::find(m_entries.rbegin(), m_entries.rend(), entry);
    if (last != m_entries.rend()) m_entries.erase(std::next(last).base());
    return *this;
}

void GetSpeedMultiplierDelegate::operator()(float& speed) const {
    // By index and on a copy: an entry may change the chain, even remove itself, while it runs.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const SpeedMultiplierEntry entry = m_entries[i];
        entry(speed);
    }
}

bool GetSpeedMultiplierDelegate::Contains(const SpeedMultiplierEntry& entry) const {
    return std::find(m_entries.begin(), m_entries.end(), entry) != m_entries.end();
}
