/*
 * Writes the run's distance once, at the start, and does not follow later changes.
 */
#include "screens/counters/distance_traveled_label.h"

#include <cstdint>
#include <string>

#include "engine/ui/text.h"
#include "platform/remote_config/remote_value.h"
#include "run/rules/game_rules.h"

void DistanceTraveledLabel::Start() {
    const GameRules* const rules = GameRules::current();
    engine::ui::Text* const text = GetComponent<engine::ui::Text>();
    // Without a current run or a text component, whatever the text held stays.
    if (!rules || !text) return;
    // A distance of 812.9 shows as 812.
    text->text = std::to_string(platform::TruncateSaturated<std::int32_t>(rules->distanceValue()));
}
