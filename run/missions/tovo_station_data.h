#pragma once

#include <string>

#include "foundation/config/player_prefs_entry.h"

// The saved state of one mission-map station: unlocked, claimed, the index of its drawn prize
// and activated, four change-tracked int entries of the file-backed store keyed by the id.
class TovoStationData {
public:
    // Makes the four entries with their keys and defaults; reads their saved values when asked.
    TovoStationData(std::string tovoStationId, bool loadData);

    const std::string& tovoStationId() const { return m_tovoStationId; }

    // True when the stored int is 1.
    bool unlocked() const;
    bool claimed() const;
    bool activated() const;
    // Mark a change only when the value differs; nothing is written.
    void SetUnlocked(bool unlocked);
    void SetClaimed(bool claimed);
    void SetActivated(bool activated);
    // -1 before the draw.
    int prizeIndex() const;
    void SetPrizeIndex(int index);

    // Reads all four entries again from the store.
    void LoadTovoStationData();
    // Reads only the claimed entry again, keeping the other entries' unsaved changes.
    void LoadClaimed();
    // Writes the changed entries and flushes the store's file when any of them wrote.
    void SaveTovoStationData();

private:
    std::string m_tovoStationId;
    PlayerPrefsEntry m_unlocked;
    PlayerPrefsEntry m_claimed;
    PlayerPrefsEntry m_prizeIndex;
    PlayerPrefsEntry m_activated;
};
