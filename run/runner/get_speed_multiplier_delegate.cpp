/*
 * Keeps the entries in a shared list that is copied only when someone else holds it, so copying a
 * chain or starting a pass is cheap.
 */
#include "run/runner/get_speed_multiplier_delegate.h"

#include <algorithm>

GetSpeedMultiplierDelegate& GetSpeedMultiplierDelegate::operator+=(const SpeedMultiplierEntry& entry) {
    Writable().push_back(entry);
    return *this;
}

GetSpeedMultiplierDelegate& GetSpeedMultiplierDelegate::operator-=(const SpeedMultiplierEntry& entry) {
    // Checked first, so an absent entry causes no copy and the search below is sure to succeed.
    if (!Contains(entry)) return *this;
    Entries& entries = Writable();
    const auto last = std::find(entries.rbegin(), entries.rend(), entry);
    // A reverse iterator's base is one past its element, hence the step. Removing A from A, B, A
    // erases index 2 and leaves A, B.
    entries.erase(std::next(last).base());
    return *this;
}

void GetSpeedMultiplierDelegate::operator()(float& speed) const {
    // The pass holds the entries it started with: a change during the pass copies them first.
    const std::shared_ptr<const Entries> pass = m_entries;
    if (!pass) return;
    for (const SpeedMultiplierEntry& entry : *pass) entry(speed);
}

bool GetSpeedMultiplierDelegate::Contains(const SpeedMultiplierEntry& entry) const {
    return m_entries && std::find(m_entries->begin(), m_entries->end(), entry) != m_entries->end();
}

GetSpeedMultiplierDelegate::Entries& GetSpeedMultiplierDelegate::Writable() {
    if (!m_entries) {
        m_entries = std::make_shared<Entries>();
    } else if (m_entries.use_count() > 1) {
        m_entries = std::make_shared<Entries>(*m_entries);
    }
    return *m_entries;
}
