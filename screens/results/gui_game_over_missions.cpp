/*
 * Runs the results screen of a mission level. Start takes the progress from the Level in the
 * world, and that one number drives the stars, their sound and the win flag. The flag in turn
 * selects the buttons, the title and the kind of ad hook on the way out. Home, continue and
 * restart all leave through TakeExit, which lets one press through and opens the loading screen
 * from a callback.
 */
#include "screens/results/gui_game_over_missions.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/format_value.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/rate/gui_rate.h"
#include "gui/screens/rate/rate_texts.h"
#include "gui/widgets/progress/progress_controller.h"
#include "run/rules/levels/level.h"
#include "screens/common/screen_calls.h"
#include "screens/loading/loading_texts.h"
#include "screens/missions/gui_missions.h"
#include "screens/results/results_share.h"
#include "screens/results/results_texts.h"

namespace {

// References that are unassigned or whose object is gone are passed over, so a layout may lack
// some of the buttons.
void SetShown(const engine::Ref<engine::GameObject>& object, const bool shown) {
    if (engine::GameObject* const found = object.Get()) found->SetActive(shown);
}

}  // namespace

// Only what the layout supplies is registered. The win flag and the level are left out because
// Start works them out for each run.
void GUIGameOverMissions::Describe(engine::TypeBuilder<GUIGameOverMissions>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_progressController", &GUIGameOverMissions::m_progressController)
        .Field("m_buttonContinue", &GUIGameOverMissions::m_buttonContinue)
        .Field("m_buttonHome", &GUIGameOverMissions::m_buttonHome)
        .Field("m_audioMissionComplete", &GUIGameOverMissions::m_audioMissionComplete)
        .Field("m_audioMissionIncomplete", &GUIGameOverMissions::m_audioMissionIncomplete)
        .Field("m_shareButton", &GUIGameOverMissions::m_shareButton)
        .Field("m_shareScreenBtn", &GUIGameOverMissions::m_shareScreenBtn)
        .Field("m_titleString", &GUIGameOverMissions::m_titleString)
        .Field("m_descriptionString", &GUIGameOverMissions::m_descriptionString)
        .Method("HomeButtonOnClick", &GUIGameOverMissions::HomeButtonOnClick)
        .Method("ContinueButtonOnClick", &GUIGameOverMissions::ContinueButtonOnClick)
        .Method("RestartButtonOnClick", &GUIGameOverMissions::RestartButtonOnClick)
        .Method("PlayButtonOnClick", &GUIGameOverMissions::PlayButtonOnClick)
        .Method("ShareButtonOnClick", &GUIGameOverMissions::ShareButtonOnClick)
        .Method("ShareScreenOnClick", &GUIGameOverMissions::ShareScreenOnClick);
}

// The subscription is bound to this object, so the Remove in OnDestroy must stay paired with it.
void GUIGameOverMissions::Awake() { m_share.Add(); }

void GUIGameOverMissions::OnDestroy() { m_share.Remove(); }

void GUIGameOverMissions::OpenGUI() {
    GUIBase::OpenGUI();
    ZK::UI::GUIRate::CheckShowRate(RateTexts::kGameOverInterface);
}

void GUIGameOverMissions::Start() {
    GUIBase::Start();
    m_level = gameObject().world().FindObjectOfType<Level>();
    Level* const level = m_level.Get();
    // Without a level the run counts as lost and the texts stay as laid out.
    const float progress = level ? level->progress() : 0.0f;
    StartCoroutine(MoveStarsNextFrame(progress));
    // Has to come before ShowTexts, which picks the title from the win flag set here.
    ShowButtons(progress);
    if (level) ShowTexts(*level);
    ScreenCalls::ExitIngame();
}

// Waits a frame before moving the stars, by which time the controller may be gone, so it is looked
// up only afterwards. The callback holds a Ref for the same reason: the screen may have closed
// before it is called.
engine::Routine GUIGameOverMissions::MoveStarsNextFrame(const float progress) {
    co_await engine::WaitForNextFrame();
    ProgressController* const stars = m_progressController.Get();
    if (!stars) co_return;
    const engine::Ref<GUIGameOverMissions> self(this);
    stars->SetPoints(progress, [self, progress] {
        if (const GUIGameOverMissions* const screen = self.Get()) screen->PlayStarsSound(progress);
    });
}

// The two ranges do not overlap, and the gap between them is silent: progress 0.5 plays the
// incomplete clip, 1 or 2.5 plays nothing, 3 plays the complete clip.
void GUIGameOverMissions::PlayStarsSound(const float progress) const {
    const engine::Ref<engine::AudioClip>* clip = nullptr;
    if (progress < 1.0f) clip = &m_audioMissionIncomplete;
    if (progress >= 3.0f) clip = &m_audioMissionComplete;
    ZK::SoundManager* const sound = ZK::SoundManager::Instance();
    if (clip && sound) sound->PlayOneShot(clip->Get());
}

void GUIGameOverMissions::ShowButtons(const float progress) {
    // One full star is enough for a win: 0.9 is a loss and shows home, 1.0 is a win and shows
    // continue and both share buttons.
    m_win = progress >= 1.0f;
    SetShown(m_buttonContinue, m_win);
    SetShown(m_shareButton, m_win);
    SetShown(m_buttonHome, !m_win);
    SetShown(m_shareScreenBtn, m_win);
}

void GUIGameOverMissions::ShowTexts(Level& level) const {
    if (StringTMSettings* const title = m_titleString.Get()) {
        title->SetIdString(m_win ? ResultsTexts::kLevelCompleteTitle : ResultsTexts::kLevelFailedTitle,
                           {Language::FormatValue(level.levelNumber())});
    }
    if (StringTMSettings* const description = m_descriptionString.Get()) {
        // The quantity is worked out from the level's maxProgress, not from the progress that the
        // stars of this run show.
        const int quantity = GUIMissions::NextStarQuantity(level, level.maxProgress());
        description->SetIdString(std::string(ResultsTexts::kObjectivePrefix) + level.objectiveDescription(),
                                 {Language::FormatValue(quantity)});
    }
}

// Returns true only for the press that was accepted, so a caller can tie further steps to it.
// Input goes off before the ad hook, which keeps a second press from running the hook again. The
// closed callback does the actual leaving.
bool GUIGameOverMissions::TakeExit(const std::function<void()>& closed) {
    if (!inputActive()) return false;
    SetInputActive(false);
    ScreenCalls::PlayButtonSound();
    ScreenCalls::AfterRunAd(m_win, closed);
    return true;
}

void GUIGameOverMissions::HomeButtonOnClick() {
    TakeExit([] {
        ScreenCalls::OpenLoading(UI::ConstGUI::levelsMenu, std::string(LoadingTexts::kDefaultScene), true,
                                 {UI::ConstGUI::gameoverMissions});
    });
}

// A win shows this button in place of home, but both lead back to the levels menu.
void GUIGameOverMissions::ContinueButtonOnClick() { HomeButtonOnClick(); }

void GUIGameOverMissions::RestartButtonOnClick() {
    const bool taken = TakeExit([] {
        Configuration::SetCurrentGameMode(GameMode::Mission);
        ScreenCalls::OpenLoading(UI::ConstGUI::ingameMissions, ScreenCalls::GameSceneName(GameMode::Mission), false,
                                 {UI::ConstGUI::gameoverMissions});
    });
    // A press refused by TakeExit must not enter the game, hence the check. The call comes once
    // TakeExit has returned, not from the callback, and is the counterpart of ExitIngame in Start.
    if (taken) ScreenCalls::EnterIngame();
}

void GUIGameOverMissions::PlayButtonOnClick() { Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart); }

void GUIGameOverMissions::ShareButtonOnClick() { ResultsShare::ShowShareFeed(); }

void GUIGameOverMissions::ShareScreenOnClick() { ResultsShare::ShareScreenshot(); }

// A failed share keeps the button for another try; the screenshot button is not touched in either
// case.
void GUIGameOverMissions::OnShare(const bool shared) {
    if (shared) SetShown(m_shareButton, false);
}

void GUIGameOverMissions::ShowGUIShareFacebookSuccess() const { ResultsShare::ShowSharedResult(true); }
void GUIGameOverMissions::ShowGUIShareFacebookFailed() const { ResultsShare::ShowSharedResult(false); }
