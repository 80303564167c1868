/*
 * Reports an endless run when the player restarts or goes home. BeforeLeaving takes the figures at
 * once, while the rules object is at hand, and starts a routine that adds the play time after a
 * short wait and logs the event.
 */
#include "screens/pause/gui_pause_endless.h"

#include <string>
#include <utility>

#include "foundation/config/configuration.h"
#include "gui/screens/const_gui.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/revive_type.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "screens/pause/pause_texts.h"

namespace {

using Parameters = AnalyticsEventSender::ParameterDictionary;

// The run's figures at the moment the player leaves it.
Parameters RunFigures(const ZK::EndlessGameRules& rules, const bool restart) {
    // A run without a character reports a distance of 0. The casts drop the fraction, so 152.9 is
    // sent as 152.
    const ZorvikCharacter* const runner = rules.character();
    Parameters parameters{
        {std::string(PauseTexts::kAction), std::string(restart ? PauseTexts::kRestarted : PauseTexts::kLeft)},
        {std::string(PauseTexts::kScore), static_cast<int>(runner ? runner->currentDistance() : 0.0f)},
        {std::string(PauseTexts::kCoins), static_cast<int>(rules.coinValue())},
        {std::string(PauseTexts::kGems), static_cast<int>(rules.premiumCoin())},
        {std::string(PauseTexts::kBoardsUsed), static_cast<int>(rules.boardsUsed())}};
    for (const GameRules::ReviveStat& stat : rules.reviveStats()) {
        // Other revive types are left out, and a type with no entry in the statistics adds no
        // parameter, not even a zero.
        if (stat.reviveType == ReviveType::Coins) {
            parameters.emplace_back(std::string(PauseTexts::kReviveVirtualCurrency), stat.numberRevive);
        } else if (stat.reviveType == ReviveType::RewardedAd) {
            parameters.emplace_back(std::string(PauseTexts::kReviveRewardedAd), stat.numberRevive);
        }
    }
    return parameters;
}

}  // namespace

// The order is pause, in-run, home. All three are plain ints, so swapped ids would still compile.
GUIPauseEndless::GUIPauseEndless()
    : GUIPause({UI::ConstGUI::pauseEndless, UI::ConstGUI::ingameEndless, UI::ConstGUI::mainMenu}) {}

void GUIPauseEndless::Describe(engine::TypeBuilder<GUIPauseEndless>& type) { type.Base<GUIPause>(); }

void GUIPauseEndless::BeforeLeaving(const bool restart) {
    // Phases are compared as numbers: a player whose last completed phase is Board itself already
    // counts, and one with a lower phase sends nothing.
    if (Configuration::lastCompletedBasicTutorialPhase() < static_cast<int>(TutorialPhase::Board)) return;
    ZK::EndlessGameRules* const rules = ZK::EndlessGameRules::current();
    if (!rules) return;
    StartCoroutine(SendEndlessEvent(engine::Ref<ZK::EndlessGameRules>(rules), RunFigures(*rules, restart)));
}

// Both parameters are taken by value, since the coroutine outlives the call that starts it; a
// reference to the temporary figures would dangle after the first wait.
engine::Routine GUIPauseEndless::SendEndlessEvent(const engine::Ref<ZK::EndlessGameRules> run, Parameters parameters) {
    co_await engine::WaitForSeconds(PauseTexts::kTimePlayedDelay);
    // The run may have ended during the wait; the event is then still logged, with a play time of
    // 0.
    const ZK::EndlessGameRules* const rules = run.Get();
    parameters.emplace_back(std::string(PauseTexts::kTimePlayed), static_cast<int>(rules ? rules->gameTimeFinal() : 0.0f));
    if (AnalyticsEventSender* const sender = AnalyticsEventSender::Instance()) {
        sender->LogEvent(PauseTexts::kEndlessEvent, parameters);
    }
}
