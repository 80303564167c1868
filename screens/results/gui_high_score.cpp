/*
 * Shows the selected character in its record pose while the screen is open, then hands over to the
 * results screen of the current game mode.
 */
#include "screens/results/gui_high_score.h"

#include "foundation/config/configuration.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/common/screen_calls.h"

void GUIHighScore::Describe(engine::TypeBuilder<GUIHighScore>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_pivotCharacter", &GUIHighScore::m_pivotCharacter)
        .Method("ContinueButtonOnClick", &GUIHighScore::ContinueButtonOnClick);
}

void GUIHighScore::OpenGUI() {
    GUIBase::OpenGUI();
    // Create overwrites its reference to the previous character without removing it, so a reopened
    // screen has to clear the old one first or two would stand in the world.
    m_character.Destroy();
    m_character.Create(*this, m_pivotCharacter.Get(), ScreenCalls::SelectedCharacter(),
                       ResultsCharacter::Pose::Record);
}

void GUIHighScore::CloseGUI() {
    GUIBase::CloseGUI();
    m_character.Destroy();
}

void GUIHighScore::ContinueButtonOnClick() {
    ScreenCalls::PlayButtonSound();
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    // Only endless runs make a high score; any mode but missions goes on to the endless results.
    const bool mission = Configuration::currentGameMode() == GameMode::Mission;
    // For example, GameMode::Endless gives gameoverEndless.
    manager->ReplaceUI(mission ? UI::ConstGUI::gameoverMissions : UI::ConstGUI::gameoverEndless);
}
