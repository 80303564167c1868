#pragma once

#include <string>

#include "foundation/config/player_prefs_entry.h"

// The saved state of one mission level: its best progress in stars and whether it is unlocked,
// two change-tracked entries of the file-backed store.
class LevelData {
public:
    // Makes both entries with their keys and defaults; reads their saved values when asked.
    LevelData(std::string levelId, bool loadData);

    const std::string& levelId() const { return m_levelId; }

    float progress() const;
    // Marks a change only when the value differs; nothing is written.
    void SetProgress(float progress);
    // True when the stored int is 1.
    bool unlocked() const;
    void SetUnlocked(bool unlocked);

    // Saves the changes of both entries and writes the store's file when either had one.
    void SaveLevelData();
    // Reads both entries again from the store.
    void LoadLevelData();

private:
    std::string m_levelId;
    PlayerPrefsEntry m_progress;
    PlayerPrefsEntry m_unlocked;
};
