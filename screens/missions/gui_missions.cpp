/*
 * Puts the level's objective on screen as a message that goes away by itself. Start and
 * OnLevelProgressUpdated each pick a star quantity and pass it to Show, which words the text and
 * schedules ClearText. The wording comes from the language table when it has a usable line,
 * otherwise from the level's own description.
 */
#include "screens/missions/gui_missions.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/util/extension_methods.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_texts.h"
#include "run/rules/levels/level.h"
#include "screens/missions/mission_texts.h"

void GUIMissions::Describe(engine::TypeBuilder<GUIMissions>& type) {
    type.Field("objectiveText", &GUIMissions::objectiveText)
        .Method("OnLevelProgressUpdated", &GUIMissions::OnLevelProgressUpdated);
}

void GUIMissions::Start() {
    // Cleared first, so the text is blank even when the scene has no level.
    ClearText();
    const Level* const level = gameObject().world().FindObjectOfType<Level>();
    if (level) Show(*level, level->firstStarQuantity(), MissionTexts::kObjectiveShownSeconds);
}

void GUIMissions::OnLevelProgressUpdated(Level* const level) {
    if (!level) return;
    Show(*level, NextStarQuantity(*level, level->progress()), MissionTexts::kProgressShownSeconds);
}

void GUIMissions::ClearText() const {
    if (engine::ui::Text* const text = objectiveText.Get()) text->text.clear();
}

std::string GUIMissions::Wording(const Level& level, const int quantity) {
    const std::string number = std::to_string(quantity);
    // The levels' descriptions are ids of the language table; its line words the objective.
    if (Language::LanguageSettings::initialized()) {
        const std::string& line =
            Language::LanguageSettings::GetString(std::string(MissionTexts::kPauseMissionsIdStart) + level.objectiveDescription());
        // An empty line and the not-found text both count as missing and lead to the description
        // below.
        if (!line.empty() && line != LanguageTexts::kKeyNotFound) return engine::FormatText(line, {number});
    }
    std::string wording = level.objectiveDescription();
    const std::string_view placeholder = MissionTexts::kQuantityPlaceholder;
    // The search goes on behind the inserted number. With quantity 50, "# of #" becomes "50 of #"
    // and then "50 of 50".
    for (std::size_t at = wording.find(placeholder); at != std::string::npos; at = wording.find(placeholder, at + number.size())) {
        wording.replace(at, placeholder.size(), number);
    }
    return wording;
}

// A whole progress value already belongs to the next star: 0.9 gives the first quantity, 1.0 the
// second.
int GUIMissions::NextStarQuantity(const Level& level, const float progress) {
    if (progress < 1.0f) return level.firstStarQuantity();
    if (progress < 2.0f) return level.secondStarQuantity();
    return level.thirdStarQuantity();
}

void GUIMissions::Show(const Level& level, const int quantity, const float seconds) {
    if (engine::ui::Text* const text = objectiveText.Get()) text->text = Wording(level, quantity);
    // The timer clears whatever text is showing when it runs out, not just the message that
    // started it.
    ExtensionMethods::WaitAndCall(*this, Callback<>::Bind<&GUIMissions::ClearText>(this), seconds);
}
