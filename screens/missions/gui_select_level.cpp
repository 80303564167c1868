/*
 * Shows the level chosen on the map and starts it. Start loads the level from the id kept in
 * Configuration and fills in the stars and texts. ContinueButtonOnClick either goes straight to
 * LoadGame or first opens the trial set popup, whose callback leads to LoadGame. LoadGame sets the
 * game mode, shows the loading screen with the target scene, and leaves it to that screen's
 * callback to destroy the map and this popup.
 */
#include "screens/missions/gui_select_level.h"

#include <algorithm>
#include <string>

#include "character/sets/set_manager.h"
#include "foundation/config/configuration.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "run/game_manager/game_manager.h"
#include "run/rules/levels/level.h"
#include "screens/missions/levels_menu_texts.h"
#include "services/ads/kx_ads.h"

namespace ZK::UI {

namespace T = LevelsMenuTexts;
using ::UI::ConstGUI;
using ::UI::ExtraPairs;

namespace {

void PlayButtonSound() {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
}

}  // namespace

void GUISelectLevel::Describe(engine::TypeBuilder<GUISelectLevel>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_progressController", &GUISelectLevel::m_progressController)
        .Field("m_titleString", &GUISelectLevel::m_titleString)
        .Field("m_descriptionString", &GUISelectLevel::m_descriptionString)
        .Method("ContinueButtonOnClick", &GUISelectLevel::ContinueButtonOnClick)
        .Method("CloseButtonOnClick", &GUISelectLevel::CloseButtonOnClick)
        .Method("LoadGame", &GUISelectLevel::LoadGame)
        .Method("OnCancel", &GUISelectLevel::OnCancel);
}

void GUISelectLevel::Start() {
    ::UI::GUIBase::Start();
    std::string id = Configuration::lastSelectedMissionLevelId().value_or(std::string());
    // Ids can be stored with backslashes, while loading uses forward slashes: a\b is looked up as
    // a/b.
    std::replace(id.begin(), id.end(), '\\', '/');
    m_level = Level::Load(id);
    Level* const level = m_level.Get();
    // Without a level the texts and stars stay as they are, and ContinueButtonOnClick skips the
    // trial offer.
    if (!level) return;
    StartStars(*level);
    StartUI(*level);
}

void GUISelectLevel::StartStars(Level& level) { StartCoroutine(StarsNextFrame(engine::Ref<Level>(&level))); }

engine::Routine GUISelectLevel::StarsNextFrame(const engine::Ref<Level> level) {
    // The stars are set a frame after Start; the level is held by reference and checked again
    // because it may be gone by then.
    co_await engine::WaitForNextFrame();
    Level* const live = level.Get();
    if (ProgressController* const progress = m_progressController.Get(); progress && live) {
        progress->SetPoints(live->maxProgress());
    }
}

void GUISelectLevel::StartUI(Level& level) {
    if (StringTMSettings* const title = m_titleString.Get()) title->SetAttribute({Language::FormatValue(level.levelNumber())});
    if (StringTMSettings* const description = m_descriptionString.Get()) {
        // The text id is a fixed prefix plus the level's objective description, and the quantity
        // fills the line's placeholder.
        description->SetIdString(std::string(T::kObjectivePrefix) + level.objectiveDescription(),
                                 {Language::FormatValue(TargetQuantity(level))});
    }
}

// Limits belong to the higher star, except at the top: 0.5 gives the first quantity, 1.0 the
// second, 2.0 and 3.0 the third, and anything above 3.0 gives -1.
int GUISelectLevel::TargetQuantity(Level& level) {
    const float progress = level.maxProgress();
    if (progress < 1.0f) return level.firstStarQuantity();
    if (progress < 2.0f) return level.secondStarQuantity();
    if (progress <= 3.0f) return level.thirdStarQuantity();
    return -1;
}

void GUISelectLevel::ContinueButtonOnClick() {
    PlayButtonSound();
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    SetManager* const sets = SetManager::Instance();
    const Level* const level = m_level.Get();
    if (manager && sets && level && sets->IsTrySetAvailable(manager->currentGUIId(), level->levelNumber())) {
        // Shown before the callback is attached, because PutExtra addresses the manager's current
        // screen.
        manager->ShowPopup(ConstGUI::sets, ExtraPairs{std::string(ScreensTexts::kIndexKey), ConstGUI::Sets::trySet});
        const engine::Ref<GUISelectLevel> self(this);
        ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), ExtraPairs{std::string(T::kCallbackKey), ::UI::Action([self] {
                                                                           if (GUISelectLevel* const live = self.Get()) {
                                                                               live->LoadGame();
                                                                           }
                                                                       })});
        // The level is not loaded here; the popup's callback does it, so falling through would
        // start it twice.
        return;
    }
    LoadGame();
}

void GUISelectLevel::LoadGame() {
    // Set before the scene name is looked up, since that lookup reads the current mode.
    Configuration::SetCurrentGameMode(GameMode::Mission);
    const GameManager* const game = GameManager::Instance();
    const std::string scene = game ? game->GetGameSceneName(Configuration::currentGameMode()) : std::string();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
        manager->ShowGUIIndependent(
            ConstGUI::loadingIngame,
            [] {
                ::UI::GUIManager* const live = ::UI::GUIManager::instance();
                if (!live) return;
                live->DestroyGUI(ConstGUI::levelsMenu);
                live->DestroyGUI(ConstGUI::selectLevel);
            },
            ::UI::MakeExtras(ExtraPairs{std::string(T::kGuiKey), ConstGUI::ingameMissions, std::string(T::kSceneNameKey), scene}));
    }
    if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) ads->OnEnterIngame();
}

// The back key takes the same path as the close button, sound included.
void GUISelectLevel::OnCancel() { CloseButtonOnClick(); }

void GUISelectLevel::CloseButtonOnClick() {
    PlayButtonSound();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

}  // namespace ZK::UI
