/*
 * Drives the count-down from whole numbers pushed in by a caller. Enabling the panel hides both
 * elements and starts the in-game music; each later call plays the sound for its value, then
 * updates the picture or the text. Either element may be unset, and the sounds still play without
 * them.
 */
#include "minigame/ui/ui_ingame.h"

#include "engine/core/game_object.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigame/minigame_texts.h"
#include "minigame/sound/sound_manager.h"

namespace Zorvik::MiniGame {

namespace {
void PlayUI(const int index) {
    if (SoundManager* const sound = SoundManager::instance()) sound->PlayUI(index);
}

void Show(engine::Component* const element, const bool shown) {
    if (element) element->gameObject().SetActive(shown);
}
}  // namespace

void UIIngame::Describe(engine::TypeBuilder<UIIngame>& type) {
    type.Field("m_countDownText", &UIIngame::m_countDownText)
        .Field("m_counterImage", &UIIngame::m_counterImage)
        .Field("m_counterSprite", &UIIngame::m_counterSprite);
}

void UIIngame::OnEnable() {
    Show(m_countDownText.Get(), false);
    Show(m_counterImage.Get(), false);
    // Under an inactive parent the panel is not on screen, so no music starts.
    if (!gameObject().activeInHierarchy()) return;
    if (SoundManager* const sound = SoundManager::instance()) sound->PlayInGameMusic();
}

void UIIngame::UpdateCountdown(const int value) {
    engine::ui::Text* const text = m_countDownText.Get();
    if (value >= 1) {
        PlayUI(kCountSound);
        engine::ui::Image* const image = m_counterImage.Get();
        if (!image) return;
        if (!image->gameObject().activeSelf()) image->gameObject().SetActive(true);
        const auto index = static_cast<std::size_t>(value - 1);
        // With three pictures, 3 gives index 2 and is shown; 4 gives index 3, so the previous
        // picture stays and a warning is logged.
        if (index < m_counterSprite.size()) {
            image->sprite = m_counterSprite[index];
        } else {
            engine::Log::Warning(engine::FormatText(MiniGameTexts::kNoCountdownPicture, {std::to_string(value)}));
        }
        return;
    }
    if (value == 0) {
        PlayUI(kGoSound);
        Show(m_counterImage.Get(), false);
        if (text && !text->gameObject().activeSelf()) text->gameObject().SetActive(true);
    }
    // Reached only for 0 and below, as positive values returned above.
    if (text) text->text.clear();
}

}  // namespace Zorvik::MiniGame
