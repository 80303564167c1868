/*
 * Turns a finishing place into a prize by a range-checked index into the table.
 */
#include "gui/widgets/lists/random_pickups_game_over.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "gui/widgets/widget_texts.h"

const RandomPickupsGameOver::Prize* RandomPickupsGameOver::GetPrize(const int position) const {
    if (position < 0 || position >= static_cast<int>(m_prizes.size())) {
        engine::Log::Error(engine::FormatText(WidgetTexts::kNoPrizeForPlace, {std::to_string(position)}));
        return nullptr;
    }
    // Points into the vector, so it is valid only until the table reallocates or is destroyed.
    return &m_prizes[static_cast<std::size_t>(position)];
}
