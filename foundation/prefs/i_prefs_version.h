#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/prefs/prefs_data.h"

// One known layout of saved data: where it keeps the player's values.
class IPrefsVersion {
public:
    virtual ~IPrefsVersion() = default;

    virtual int versionPrefs() const = 0;
    virtual void Init() = 0;
    // Whether this layout's store holds the key.
    virtual bool CheckIfVersion(std::string_view key) = 0;
    // Reads the listed keys, from the last to the first, leaving them in the store.
    virtual PrefsData GetData(const std::vector<std::string>& keys) = 0;
    // Writes the table and saves the store; false when the save failed.
    virtual bool SetData(const PrefsData& data) = 0;
    // Deletes the listed keys and saves the store; false when the save failed.
    virtual bool DeleteData(const std::vector<std::string>& keys) = 0;
};
