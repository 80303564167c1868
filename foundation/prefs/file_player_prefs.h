#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/prefs/prefs_texts.h"

// The game's key-value store for settings, progress and counters: one ordered table of typed
// values (64-bit integer, double, bool, text) loaded lazily from the save file in the private
// data folder and written back whole. Changes stay in memory unless AutoSaveData is on;
// callers batch them and call Save. Main thread only.
//
// A save file that does not decrypt or parse (empty, truncated, garbled) is moved aside as
// "<file>.damaged" (the newest one kept) and a fresh, empty file takes its place. A file that
// cannot be read at all is never overwritten: the changes made meanwhile are kept in memory
// (and merged when a later load succeeds) and Save reports failure.
class FilePlayerPrefs {
public:
    class FilePlayerPrefsModel;
    class Crypto;

    // Settings, applied from the store's setting asset before the first access.
    static inline std::string FileName{PrefsTexts::kSaveFileName};
    // AES-256 key and IV as Base64 text (32 and 16 bytes); empty until the settings supply them.
    static inline std::string Password;
    static inline std::string IV;
    static inline bool IsEncryptData = false;
    static inline bool AutoSaveData = false;

    // Typed getters: the caller's default for a missing key and for a key of another type.
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    // A setter replaces the value (and type) of an existing key in place or appends the key.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the whole table now; false when it was not written.
    static bool Save();
    // True while a change made since the last write is not in the file.
    static bool HasUnsavedChanges();
    // All keys in table order; empty while no table could be loaded.
    static std::vector<std::string> GetAllKeys();
    // Forgets the loaded table (and unsaved changes) so the next access reads the file again.
    static void ResetFilePrefs();

    static std::filesystem::path GetPathToSave();
};
