#pragma once

#include <optional>
#include <string_view>

#include "engine/core/service_registry.h"
#include "foundation/config/game_mode.h"
#include "screens/revive/revive_texts.h"

// When the video revive may be offered: the record of the remote "revive_condition_data".
struct ReviveCondition {
    int gameInterval = 0;
    float endlessPercentage = 0.0f;
    float missionPercentage = 0.0f;
    bool reviveAtBeginning = false;

    // A JSON object whose members (exact names, all optional) have the field types; none for
    // anything else.
    static std::optional<ReviveCondition> Parse(std::string_view text);
};

// How far the run is, for the progress test.
struct ReviveProgress {
    GameMode mode = GameMode::Endless;
    float distance = 0.0f;
    float highScore = 0.0f;
    // The objective quantity over the third-star quantity.
    float objectiveRatio = 0.0f;
};

// The phase offset of the condition rhythm, fixed at its first use in a world.
struct ReviveConditionOffset {
    int value = ReviveTexts::kOffsetNotFixed;
};

namespace engine {
template <>
struct ServiceDefault<ReviveConditionOffset> {
    using type = ReviveConditionOffset;
};
}  // namespace engine

// Whether the condition offers the video in the `playCountSession`-th run of the session
// (fixing the offset on first use), else whether the progress test passes.
bool IsReviveAllowed(const ReviveCondition& condition, ReviveConditionOffset& offset, int playCountSession,
                     const ReviveProgress& progress);
