/*
 * Keeps a station's four saved values as store entries whose keys are made from the station id.
 * Loading copies the store's values into the entries, the setters change them in memory, and
 * saving writes the changed ones. Loading drops unsaved changes, so a caller saves first if it
 * needs them.
 */
#include "run/missions/tovo_station_data.h"

#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/format_text.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/missions/missions_texts.h"

namespace {

// Negative, so it can't be mistaken for a list position; the station draws a prize when it reads
// an index below 0.
constexpr int kNoPrize = -1;

std::string KeyOf(const std::string_view pattern, const std::string& stationId) {
    return engine::FormatText(pattern, {stationId});
}

// Falls back to the default when the entry has no int value. std::get throws on another type, so
// each entry here needs an int default.
int IntOf(const PlayerPrefsEntry& entry) {
    return entry.AsInt().value_or(std::get<int>(entry.defaultValue()));
}

}  // namespace

// The id member is declared before the entries and therefore initialized first; the keys must use
// the member, as the parameter has been moved from.
TovoStationData::TovoStationData(std::string tovoStationId, const bool loadData)
    : m_tovoStationId(std::move(tovoStationId)),
      m_unlocked(KeyOf(MissionsTexts::kUnlockedKey, m_tovoStationId), 0),
      m_claimed(KeyOf(MissionsTexts::kClaimedKey, m_tovoStationId), 0),
      m_prizeIndex(KeyOf(MissionsTexts::kPrizeIndexKey, m_tovoStationId), kNoPrize),
      m_activated(KeyOf(MissionsTexts::kActivatedKey, m_tovoStationId), 0) {
    if (loadData) LoadTovoStationData();
}

bool TovoStationData::unlocked() const { return IntOf(m_unlocked) == 1; }
bool TovoStationData::claimed() const { return IntOf(m_claimed) == 1; }
bool TovoStationData::activated() const { return IntOf(m_activated) == 1; }

void TovoStationData::SetUnlocked(const bool unlocked) { m_unlocked.SetValue(unlocked ? 1 : 0); }
void TovoStationData::SetClaimed(const bool claimed) { m_claimed.SetValue(claimed ? 1 : 0); }
void TovoStationData::SetActivated(const bool activated) { m_activated.SetValue(activated ? 1 : 0); }

int TovoStationData::prizeIndex() const { return IntOf(m_prizeIndex); }
void TovoStationData::SetPrizeIndex(const int index) { m_prizeIndex.SetValue(index); }

void TovoStationData::LoadTovoStationData() {
    m_unlocked.RetrieveValue();
    m_claimed.RetrieveValue();
    m_prizeIndex.RetrieveValue();
    m_activated.RetrieveValue();
}

void TovoStationData::LoadClaimed() { m_claimed.RetrieveValue(); }

void TovoStationData::SaveTovoStationData() {
    // Every entry is asked, whatever the others answer.
    bool wrote = m_unlocked.SaveChanges();
    // The call stands left of || on purpose: on the right, a true wrote would skip it and leave
    // this entry unsaved.
    wrote = m_claimed.SaveChanges() || wrote;
    wrote = m_prizeIndex.SaveChanges() || wrote;
    wrote = m_activated.SaveChanges() || wrote;
    if (wrote) FilePlayerPrefs::Save();
}
