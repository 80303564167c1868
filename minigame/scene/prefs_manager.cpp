/*
 * Keeps the chosen input layout on one scene instance, while the sound and tutorial queries are
 * static and work without it, reading the main sound manager and the save store directly.
 */
#include "minigame/scene/prefs_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "minigame/minigame_texts.h"

namespace Zorvik::MiniGame {

namespace {
using PrefsManagerService = engine::SceneService<PrefsManager>;
}  // namespace

PrefsManager* PrefsManager::Instance() { return PrefsManagerService::Current(); }

void PrefsManager::Awake() {
    if (!PrefsManagerService::Claim(*this)) gameObject().world().Destroy(this);
}

void PrefsManager::OnDestroy() { PrefsManagerService::Unregister(*this); }

void PrefsManager::SetControl(const int v) {
    FilePlayerPrefs::SetInt(MiniGameTexts::kControlSelectedKey, v);
    m_controlType = v;
}

bool PrefsManager::GetSound() {
    const ZK::SoundManager* const sound = ZK::SoundManager::Instance();
    return sound && sound->sfxEnabled();
}

// A key that was never written reads as 0, so a fresh store starts in tutorial mode;
// SetTutorialCompleted writes 1, which ends it.
bool PrefsManager::IsModeTutorial() { return FilePlayerPrefs::GetInt(MiniGameTexts::kTutorialCompletedKey, 0) == 0; }

void PrefsManager::SetTutorialCompleted() {
    FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 1);
    FilePlayerPrefs::Save();
}

}  // namespace Zorvik::MiniGame
