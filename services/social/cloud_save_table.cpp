/*
 * Keeps the ordered list of preference keys that saving and restoring both walk, so the two sides
 * agree on keys, kinds and order. ForEachPresentKey asks its caller whether a key exists, which
 * lets one walk run over the file-backed store when saving and over a decoded dictionary when
 * restoring.
 */
#include "services/social/cloud_save_table.h"

#include <array>
#include <cstdio>

#include "engine/core/format_text.h"

namespace CloudSaveTable {

namespace {

// CloudRestore::Apply compares row indexes with that of kPhaseCopyAfterKey, so moving a row across
// it changes whether that entry is written before or after the phase copy.
constexpr std::array kRows{
    // The customisation strings of four of the six runners, as "<runner name>Customization".
    Row{"DaruruCustomization", Kind::Text},
    Row{"VerirCustomization", Kind::Text},
    Row{"RuvCustomization", Kind::Text},
    Row{"DoriCustomization", Kind::Text},
    Row{"prizes_saving_daily_gift", Kind::Text},
    Row{"current_day_daily_gift", Kind::Int},
    Row{"next_daily_gift_datetime", Kind::Text},
    Row{kPlayCountKey, Kind::Int},
    Row{"nickname", Kind::Text},
    Row{"MissionsLoseCount", Kind::Int},
    Row{"MissionsWinCount", Kind::Int},
    Row{"LastSelectedLevel", Kind::Text},
    Row{kTutorialPhaseKey, Kind::Int},
    Row{"HighScore", Kind::Float},
    Row{"GUILevelUnlock", Kind::Text},
    Row{"EquippedConsumable0", Kind::Int},
    Row{"EquippedConsumable1", Kind::Int},
    Row{"EquippedConsumable2", Kind::Int},
    Row{"EndlessSecondsCount", Kind::Int},
    Row{"LevelData_{0}{1}_Progress", Kind::Float, "A"},
    Row{"LevelData_{0}{1}_Unlocked", Kind::Int, "A"},
    Row{"TovoStationData_{0}{1}_Claimed", Kind::Int, "TS"},
    Row{"TovoStationData_{0}{1}_PrizeIndex", Kind::Int, "TS"},
    Row{"TovoStationData_{0}{1}_Unlocked", Kind::Int, "TS"},
    Row{"GUItovoStation_TicketSelected", Kind::Text},
    Row{"rateApp", Kind::Int},
    Row{"LastLevelComplete", Kind::Int},
    Row{"FacebookLogin", Kind::Int},
    Row{"MultiplayerUnlockPopupShowed", Kind::Int},
    Row{"MultiplayerFirstIngameEntry", Kind::Int},
    Row{kPhaseCopyAfterKey, Kind::Int},
    Row{"minigame_snake_tutorial_completed", Kind::Int},
};

// For the id "A" and index 7, "LevelData_{0}{1}_Progress" becomes "LevelData_A007_Progress". The
// width of three is a minimum, so index 1000 gives four digits.
std::string SeriesKey(const Row& row, const int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", index);
    return engine::FormatText(row.key, {row.seriesId, digits});
}

}  // namespace

std::span<const Row> Rows() { return kRows; }

std::size_t RowOf(const std::string_view key) {
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        // Series rows are skipped, so asking for a pattern gives the row count, as an unknown key
        // does.
        if (kRows[row].seriesId.empty() && kRows[row].key == key) return row;
    }
    return kRows.size();
}

void ForEachPresentKey(const std::function<bool(const std::string&)>& present,
                       const std::function<void(const std::string& key, std::size_t row)>& visit) {
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        if (kRows[row].seriesId.empty()) {
            const std::string key(kRows[row].key);
            if (present(key)) visit(key, row);
            continue;
        }
        // The loop has no upper bound of its own, so `present` must refuse some index. With 001,
        // 002 and 004 present, 003 ends the series and 004 is not visited.
        for (int index = 1;; ++index) {
            const std::string key = SeriesKey(kRows[row], index);
            if (!present(key)) break;
            visit(key, row);
        }
    }
}

}  // namespace CloudSaveTable
