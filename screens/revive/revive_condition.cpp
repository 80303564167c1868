/*
 * Decides whether the video revive may be offered, from a JSON condition and the state of the run.
 * Parse accepts or refuses the record as a whole; IsReviveAllowed first tries the rhythm of runs
 * and falls back to the progress test.
 */
#include "screens/revive/revive_condition.h"

#include "engine/core/json.h"

namespace {

// Reads `name` into `out` when present; false when present with another type.
template <class T>
bool ReadMember(const engine::Json& json, const char* name, T& out) {
    const auto found = json.find(name);
    if (found == json.end()) return true;
    // bool has to be tested first, because is_integral is true for it as well and would demand a
    // number.
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) return false;
    } else if constexpr (std::is_integral_v<T>) {
        if (!found->is_number_integer()) return false;
    } else {
        if (!found->is_number()) return false;
    }
    out = found->template get<T>();
    return true;
}

// The percentage rule: negative never, 0 always, else the reached fraction.
bool PercentageReached(const float percentage, const float reached, const float whole) {
    if (percentage < 0.0f) return false;
    if (percentage == 0.0f) return true;
    // With 0.8 and a high score of 1000, the run must have reached 800.
    return reached >= whole * percentage;
}

bool ProgressPasses(const ReviveCondition& condition, const ReviveProgress& progress) {
    switch (progress.mode) {
        case GameMode::Endless:
            return PercentageReached(condition.endlessPercentage, progress.distance, progress.highScore);
        case GameMode::Mission:
            return PercentageReached(condition.missionPercentage, progress.objectiveRatio, 1.0f);
        default:
            return false;
    }
}

}  // namespace

std::optional<ReviveCondition> ReviveCondition::Parse(const std::string_view text) {
    // The false argument turns exceptions off, so malformed text comes back as a discarded value.
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    ReviveCondition condition;
    if (!ReadMember(json, "gameInterval", condition.gameInterval) ||
        !ReadMember(json, "endlessPercentage", condition.endlessPercentage) ||
        !ReadMember(json, "missionPercentage", condition.missionPercentage) ||
        !ReadMember(json, "reviveAtBeginning", condition.reviveAtBeginning)) {
        return std::nullopt;
    }
    return condition;
}

bool IsReviveAllowed(const ReviveCondition& condition, ReviveConditionOffset& offset, const int playCountSession,
                     const ReviveProgress& progress) {
    if (condition.gameInterval < 0) return false;
    if (condition.gameInterval == 0) return true;
    // Fixed once and then kept. With an interval of 2 and offset 0, runs 3 and 6 pass; with offset
    // -1, runs 1, 4 and 7 do.
    if (offset.value == ReviveTexts::kOffsetNotFixed) offset.value = condition.reviveAtBeginning ? -1 : 0;
    const int s = playCountSession + offset.value;
    // Zero needs its own case, since 0 modulo anything is 0 and would pass even without
    // reviveAtBeginning.
    if (s == 0) {
        if (condition.reviveAtBeginning) return true;
    } else if (s % (condition.gameInterval + 1) == 0) {
        return true;
    }
    return ProgressPasses(condition, progress);
}
