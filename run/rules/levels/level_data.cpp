/*
 * Keeps a level's best progress and unlocked flag as two preference entries whose keys contain the
 * level id; setters change the entries, and SaveLevelData has them saved.
 */
#include "run/rules/levels/level_data.h"

#include <variant>

#include "engine/core/format_text.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/rules/levels/level_texts.h"

namespace {

std::string KeyOf(const std::string_view pattern, const std::string& levelId) {
    return engine::FormatText(pattern, {levelId});
}

}  // namespace

// The id is moved into m_levelId, and both keys are built from that member, so it must be declared
// ahead of the entries.
LevelData::LevelData(std::string levelId, const bool loadData)
    : m_levelId(std::move(levelId)),
      m_progress(KeyOf(LevelTexts::kProgressKey, m_levelId), 0.0f),
      m_unlocked(KeyOf(LevelTexts::kUnlockedKey, m_levelId), 0) {
    if (loadData) LoadLevelData();
}

float LevelData::progress() const {
    const auto& value = m_progress.GetValue();
    // A missing value or one of another type than float reads as the default, 0.
    const float* stored = value ? std::get_if<float>(&*value) : nullptr;
    return stored ? *stored : std::get<float>(m_progress.defaultValue());
}

void LevelData::SetProgress(const float progress) { m_progress.SetValue(progress); }

// Only a stored 1 means unlocked; no value or any other number means locked.
bool LevelData::unlocked() const { return m_unlocked.AsInt().value_or(0) == 1; }

void LevelData::SetUnlocked(const bool unlocked) { m_unlocked.SetValue(unlocked ? 1 : 0); }

void LevelData::SaveLevelData() {
    // Both are asked, whatever the first answers.
    const bool progressSaved = m_progress.SaveChanges();
    const bool unlockedSaved = m_unlocked.SaveChanges();
    if (progressSaved || unlockedSaved) FilePlayerPrefs::Save();
}

void LevelData::LoadLevelData() {
    m_progress.RetrieveValue();
    m_unlocked.RetrieveValue();
}
