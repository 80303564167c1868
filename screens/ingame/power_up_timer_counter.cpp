/*
 * Adds a seconds label and show and hide clips to the base timer. PowerUpActive switches the
 * object on and plays the show clip; DisablePowerUp plays the hide clip and leaves it to EndHide
 * to switch the object off. Both mark a transition, which OnEnable settles if the clip was
 * interrupted.
 */
#include "screens/ingame/power_up_timer_counter.h"

#include <cmath>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "gui/widgets/animation_extensions.h"
#include "run/pickups/i_power_up.h"
#include "screens/ingame/ingame_texts.h"

namespace ZK::GUI {

void PowerUpTimerCounter::Describe(engine::TypeBuilder<PowerUpTimerCounter>& type) {
    type.Base<PowerUpTimer>()
        .Field("m_textCounter", &PowerUpTimerCounter::m_textCounter)
        .Field("m_animation", &PowerUpTimerCounter::m_animation);
}

void PowerUpTimerCounter::UpdateGUI() {
    engine::ui::Text* const label = m_textCounter.Get();
    const IPowerUp* const handler = powerUp();
    if (!label || !handler) return;
    // Rounds up: 2.1 s left shows 3, and the label reads 1 until the time has run out.
    const int seconds = static_cast<int>(std::ceil(handler->time()));
    if (m_shownSeconds == seconds && !label->text.empty()) return;
    m_shownSeconds = seconds;
    label->text = std::to_string(seconds);
}

void PowerUpTimerCounter::PowerUpActive(const CollectableType collectableType, float /*time*/) {
    if (collectableType != m_collectableType) return;
    // Read before the flag is set below, so that an event renewing a running timer moves it to the
    // front without replaying the show clip.
    const bool wasActive = m_isActive;
    gameObject().SetActive(true);
    transform().SetAsFirstSibling();
    if (engine::Animation* const animation = m_animation.Get(); animation && !wasActive) {
        animation->Play(IngameTexts::kShowPowerUpClip);
    }
    m_isActive = true;
    m_itWasTransition = true;
}

void PowerUpTimerCounter::DisablePowerUp() {
    const engine::Ref<engine::Animation> animation = m_animation.Get();
    if (!animation) {
        PowerUpTimer::DisablePowerUp();
        return;
    }
    // The clip can outlast the timer, so the callback holds a reference and tests it first.
    const engine::Ref<PowerUpTimerCounter> self(this);
    StartCoroutine(AnimationExtensions::Play(animation, std::string(IngameTexts::kHidePowerUpClip), false, [self] {
        if (PowerUpTimerCounter* const timer = self.Get()) timer->EndHide();
    }));
    m_itWasTransition = true;
}

void PowerUpTimerCounter::EndHide() {
    const engine::Animation* const animation = m_animation.Get();
    // If the power-up was activated again during the hide clip, the object has to stay on.
    if ((animation && animation->isPlaying()) || m_isActive) return;
    gameObject().SetActive(false);
    m_itWasTransition = false;
}

void PowerUpTimerCounter::OnEnable() {
    if (!m_itWasTransition) return;
    m_itWasTransition = false;
    engine::Animation* const animation = m_animation.Get();
    if (m_isActive) {
        if (!animation) return;
        animation->Play(IngameTexts::kShowPowerUpClip);
        if (engine::AnimationState* const state = animation->GetState(IngameTexts::kShowPowerUpClip)) {
            // Jumps to the clip's end and samples it at once, so the timer appears in its final
            // pose.
            state->time = state->length();
            animation->Sample(*state);
        }
    } else if (animation && animation->gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}

}  // namespace ZK::GUI
