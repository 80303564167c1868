/*
 * Adds the high score part to the shared revive page. Awake chooses between two text groups by
 * whether this run has beaten the record, and Start then fills in the distance still missing.
 * Start relies on that earlier choice, because it skips a label that is hidden in the hierarchy.
 */
#include "screens/revive/gui_revive_endless.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/format_value.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/highscore_checker.h"
#include "run/rules/modes_texts.h"
#include "screens/revive/revive_texts.h"

void GUIReviveEndless::Describe(engine::TypeBuilder<GUIReviveEndless>& type) {
    type.Base<AGUIRevive>()
        .Field("m_descriptionMetersText", &GUIReviveEndless::m_descriptionMetersText)
        .Field("m_highScoreTexts", &GUIReviveEndless::m_highScoreTexts)
        .Field("m_noHighScoreTexts", &GUIReviveEndless::m_noHighScoreTexts);
}

void GUIReviveEndless::Awake() {
    const auto* const checker = gameObject().world().FindObjectOfType<ZK::Endless::HighscoreChecker>();
    // A missing checker counts as no new high score. The groups get opposite states, so they are
    // not shown together.
    const bool highScore = checker && checker->highscoreMadeInCurrentRun();
    if (engine::GameObject* const shown = m_highScoreTexts.Get()) shown->SetActive(highScore);
    if (engine::GameObject* const shown = m_noHighScoreTexts.Get()) shown->SetActive(!highScore);
}

void GUIReviveEndless::Start() {
    // The base Start must run too: it sets the price, the time limit and the stock subscription.
    AGUIRevive::Start();
    StringTMSettings* const label = m_descriptionMetersText.Get();
    if (!label || !label->gameObject().activeInHierarchy()) return;
    const ZK::EndlessGameRules* const rules = ZK::EndlessGameRules::current();
    const int stored = static_cast<int>(FilePlayerPrefs::GetFloat(ModesTexts::kHighScoreKey, 0.0f));
    // Both values lose their fraction before the subtraction: a record of 1500.2 and a distance of
    // 1200.9 give 1500 - 1200 = 300. Without rules the distance counts as 0 and the whole record
    // is shown.
    const int missing = stored - static_cast<int>(rules ? rules->distanceValue() : 0.0f);
    const std::string metres =
        Language::LanguageUtils::ConvertNumberToCurrency(missing, Language::LanguageSettings::currentLanguage());
    label->SetIdString(ReviveTexts::kEndlessDescriptionId, {Language::FormatValue(metres)});
}
