/*
 * Keeps the map cursor as one string in the player prefs, with Set as the single write path.
 */
#include "screens/missions/levels_cursor.h"

#include "foundation/prefs/file_player_prefs.h"
#include "screens/missions/levels_menu_texts.h"

namespace LevelsCursor {

namespace T = LevelsMenuTexts;

std::string Get() { return FilePlayerPrefs::GetString(T::kCursorKey, ""); }

void Set(const std::string& value) {
    FilePlayerPrefs::SetString(T::kCursorKey, value);
    FilePlayerPrefs::Save();
}

void SetAllCompleted(const int siblingIndex) { Set(std::string(T::kLevelsCompletes) + std::to_string(siblingIndex)); }

// The mark has no semicolon and no index, so "levelsCompletes;4" and "levelsCompletes;12" both
// match.
bool IsAllCompleted(const std::string& value) { return value.find(T::kLevelsCompletesMark) != std::string::npos; }

}  // namespace LevelsCursor
