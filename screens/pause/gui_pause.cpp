/*
 * Runs what the pause screens have in common. Opening the screen leaves the in-game state and
 * plays the menu music, and Resume undoes that by way of the countdown screen. Restart and Home
 * share Leave, which runs the derived screen's hook, announces the aborted run and then passes the
 * ad step a callback that opens the loading screen.
 */
#include "screens/pause/gui_pause.h"

#include <string>

#include "engine/ui/widgets/toggle.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/common/screen_calls.h"
#include "screens/loading/loading_texts.h"
#include "screens/pause/pause_texts.h"

void GUIPause::Describe(engine::TypeBuilder<GUIPause>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_sfx", &GUIPause::m_sfx)
        .Field("m_music", &GUIPause::m_music)
        .Method("Resume", &GUIPause::Resume)
        .Method("Restart", &GUIPause::Restart)
        .Method("Home", &GUIPause::Home)
        .Method("OnToggleMusic", &GUIPause::OnToggleMusic)
        .Method("OnToggleSFX", &GUIPause::OnToggleSFX);
}

void GUIPause::Start() {
    GUIBase::Start();
    const ZK::SoundManager* const sound = ZK::SoundManager::Instance();
    if (!sound) return;
    // Set without notifying, because this only shows the stored setting; a change handler such as
    // OnToggleSFX would play the button sound and write the setting back.
    if (engine::ui::Toggle* const toggle = m_sfx.Get()) toggle->SetIsOnWithoutNotify(sound->sfxEnabled());
    if (engine::ui::Toggle* const toggle = m_music.Get()) toggle->SetIsOnWithoutNotify(sound->musicEnabled());
}

void GUIPause::OpenGUI() {
    GUIBase::OpenGUI();
    ScreenCalls::ExitIngame();
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) {
        sound->PlayMainMenu();
    }
}

void GUIPause::OnToggleMusic(const bool value) {
    ScreenCalls::PlayButtonSound();
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->SetMusicEnabled(value);
}

void GUIPause::OnToggleSFX(const bool value) {
    ScreenCalls::PlayButtonSound();
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->SetSfxEnabled(value);
}

void GUIPause::Resume() {
    ScreenCalls::PlayButtonSound();
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        // The extras alternate between key and value, so each key must be followed directly by its
        // own value.
        manager->ChangeUI(UI::ConstGUI::counterDown,
                          UI::ExtraPairs{std::string(PauseTexts::kTimeScaleKey), PauseTexts::kResumeTimeScale,
                                         std::string(PauseTexts::kTimeKey), PauseTexts::kResumeTime});
    }
    ScreenCalls::EnterIngame();
    // Sent last, so listeners run after the countdown was requested and EnterIngame was called.
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameResumed);
}

void GUIPause::Restart() {
    Leave(true);
    ScreenCalls::EnterIngame();
}

void GUIPause::Home() { Leave(false); }

void GUIPause::Leave(const bool restart) {
    ScreenCalls::PlayButtonSound();
    // The hook must come before the GameAborted broadcast, so that a derived screen can read or
    // save the run before listeners react to its end.
    BeforeLeaving(restart);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameAborted);
    // The lambda captures a copy of the ids instead of this, so it doesn't depend on the pause
    // screen still existing when the ad step calls it.
    const PauseExits exits = m_exits;
    ScreenCalls::AfterRunAd(false, [exits, restart] {
        // Both ways out pass the pause and in-run screens for removal; they differ in the target
        // screen, the scene and the flag.
        const std::vector<int> destroyed{exits.pause, exits.inRun};
        if (restart) {
            ScreenCalls::OpenLoading(exits.inRun, ScreenCalls::GameSceneName(Configuration::currentGameMode()), false,
                                     destroyed);
        } else {
            ScreenCalls::OpenLoading(exits.home, std::string(LoadingTexts::kDefaultScene), true, destroyed);
        }
    });
}
