/*
 * Adds the endless mode's parts to the offline screen, running the base version first wherever an
 * override extends it. The stored record is read once, at start, and the high-score event is
 * handled once and then dropped. A loss goes to the shared revive opener, which marks the loss
 * itself, so the base handler is not called.
 */
#include "screens/ingame/gui_in_game_endless.h"

#include "engine/animation/animation.h"
#include "engine/ui/text.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "run/rules/modes_texts.h"
#include "screens/ingame/ingame_texts.h"

void GUIInGameEndless::Describe(engine::TypeBuilder<GUIInGameEndless>& type) {
    type.Base<GUIInGameOffline>()
        .Field("m_delayShowGameOver", &GUIInGameEndless::m_delayShowGameOver)
        .Field("m_lastHighScoreText", &GUIInGameEndless::m_lastHighScoreText)
        .Field("m_distancePanelAnimation", &GUIInGameEndless::m_distancePanelAnimation);
}

void GUIInGameEndless::Start() {
    GUIInGameOffline::Start();
    if (engine::ui::Text* const label = m_lastHighScoreText.Get()) {
        // With no stored record the label shows zero; a fraction is cut off, so 1234.7 becomes
        // 1234 before formatting.
        const int highScore = static_cast<int>(FilePlayerPrefs::GetFloat(ModesTexts::kHighScoreKey, 0.0f));
        label->text = Language::LanguageUtils::ConvertNumberToCurrency(highScore, Language::LanguageSettings::currentLanguage());
    }
}

void GUIInGameEndless::StartListeners() {
    GUIInGameOffline::StartListeners();
    m_highScore.Add();
}

void GUIInGameEndless::RemoveListeners() {
    GUIInGameOffline::RemoveListeners();
    m_highScore.Remove();
}

void GUIInGameEndless::OnHighScoreUpdated(float /*distance*/) {
    m_isHighScore = true;
    if (engine::Animation* const animation = m_distancePanelAnimation.Get()) animation->Play();
    // Unsubscribing here keeps later high-score updates from starting the animation again.
    m_highScore.Remove();
}

void GUIInGameEndless::InitTutotial() {
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->InsertIntoUI(UI::ConstGUI::basicTutorialIngame);
}

void GUIInGameEndless::PauseButtonOnClick() {
    // The base call stops time and announces the pause before the pause screen goes up.
    GUIInGameOffline::PauseButtonOnClick();
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->PushUI(UI::ConstGUI::pauseEndless);
}

void GUIInGameEndless::OnGameLose() { OpenRevive(m_delayShowGameOver, UI::ConstGUI::Revive::Endless); }
