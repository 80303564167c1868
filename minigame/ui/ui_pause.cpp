/*
 * Links two toggles to the minigame's sound settings: Start copies the settings into the toggles,
 * and a toggle change writes them back. The click comes from the separate ZK::SoundManager, so it
 * does not depend on the minigame's manager being there.
 */
#include "minigame/ui/ui_pause.h"

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/ui/widgets/toggle.h"
#include "foundation/sound/sound_manager.h"
#include "minigame/sound/sound_manager.h"

namespace Zorvik::MiniGame {

namespace {
void PlayButtonGeneric() {
    if (ZK::SoundManager* const main = ZK::SoundManager::Instance()) main->PlayButtonGeneric();
}
}  // namespace

void UIPause::Describe(engine::TypeBuilder<UIPause>& type) {
    type.Field("m_sfx", &UIPause::m_sfx)
        .Field("m_music", &UIPause::m_music)
        .Method("OnToggleMusic", &UIPause::OnToggleMusic)
        .Method("OnToggleSFX", &UIPause::OnToggleSFX);
}

void UIPause::Start() {
    const SoundManager* const sound = SoundManager::instance();
    // Without a manager the toggles keep the state they already have.
    if (!sound) return;
    // The toggles show the settings without calling back.
    if (m_sfx) m_sfx->SetIsOnWithoutNotify(sound->sfxEnabled());
    if (m_music) m_music->SetIsOnWithoutNotify(sound->musicEnabled());
}

void UIPause::OnEnable() {
    // Under an inactive parent the panel is not on screen, so the menu music is not requested.
    if (!gameObject().activeInHierarchy()) return;
    if (SoundManager* const sound = SoundManager::instance()) sound->PlayMenuMusic();
}

void UIPause::OnToggleMusic(const bool value) {
    PlayButtonGeneric();
    SoundManager* const sound = SoundManager::instance();
    if (!sound) return;
    sound->SetMusicEnabled(value);
    // Requested after the setting is stored, so the manager handles it under the new value.
    sound->PlayMenuMusic();
}

void UIPause::OnToggleSFX(const bool value) {
    PlayButtonGeneric();
    if (SoundManager* const sound = SoundManager::instance()) sound->SetSfxEnabled(value);
}

}  // namespace Zorvik::MiniGame
