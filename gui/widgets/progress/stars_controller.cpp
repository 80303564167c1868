/*
 * Switches star objects on and off and plays their animations, at once or in sequence. Awake hides
 * the stars and caches one animation per star, and the other methods reach both lists through
 * lookups that give null for a bad index. The sequence is a coroutine that polls the current
 * star's animation before it starts the next.
 */
#include "gui/widgets/progress/stars_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "foundation/sound/sound_manager.h"

void StarsController::Describe(engine::TypeBuilder<StarsController>& type) {
    type.Field("m_stars", &StarsController::m_stars)
        .Field("m_playSound", &StarsController::m_playSound)
        .Method("SetStars", &StarsController::SetStars)
        .Method("DisableAllStars", &StarsController::DisableAllStars);
}

void StarsController::Awake() {
    DisableAllStars();
    m_animationStars.clear();
    for (const auto& star : m_stars) {
        // An unset star still adds an empty entry, which keeps the animation indices equal to the
        // star indices.
        m_animationStars.emplace_back(star ? star->GetComponent<engine::Animation>() : nullptr);
    }
}

void StarsController::SetStars(const int quantity) {
    // Hiding first matters when the new quantity is lower: going from 3 to 1 must switch off the
    // other two. A negative quantity leaves the whole row hidden.
    DisableAllStars();
    const int shown = std::min(quantity, StarCount());
    for (int i = 0; i < shown; ++i) ActiveStar(i);
}

// Does not hide stars that are already on. The returned coroutine lets the caller wait for the end
// of the row.
engine::Coroutine StarsController::SetStarsAnimated(const int quantity) {
    return StartCoroutine(AnimateStars(std::min(quantity, StarCount())));
}

void StarsController::ActiveStar(const int number) const {
    if (engine::GameObject* const star = Star(number)) star->SetActive(true);
}

void StarsController::AnimateActiveStar(const int number) const {
    // The object is switched on before its clip starts, so the animation does not play on a hidden
    // star.
    ActiveStar(number);
    if (engine::Animation* const animation = StarAnimation(number)) animation->Play();
    if (!m_playSound) return;
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayShowStar();
}

void StarsController::DisableAllStars() {
    for (const auto& star : m_stars) {
        if (star) star->SetActive(false);
    }
}

engine::Routine StarsController::AnimateStars(const int quantity) {
    for (int i = 0; i < quantity; ++i) {
        AnimateActiveStar(i);
        while (true) {
            // Fetched again after each wait, as the star may be gone by then. A star without an
            // animation does not hold up the row, and the next one follows in the same frame.
            const engine::Animation* const animation = StarAnimation(i);
            if (!animation || !animation->isPlaying()) break;
            co_await engine::WaitForNextFrame();
        }
    }
}

engine::GameObject* StarsController::Star(const int number) const {
    // Callers such as ProgressController count by their own number of stars, so an index past this
    // row is ignored instead of read.
    if (number < 0 || number >= StarCount()) return nullptr;
    return m_stars[static_cast<std::size_t>(number)].Get();
}

engine::Animation* StarsController::StarAnimation(const int number) const {
    if (number < 0 || number >= static_cast<int>(m_animationStars.size())) return nullptr;
    return m_animationStars[static_cast<std::size_t>(number)].Get();
}
